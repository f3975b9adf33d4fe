/*
 * Builds and merges triangle meshes on the processor. Vertices enter through AddVertex, which
 * grows the bounds along with them, and a change to vertices or triangles sets the revision back
 * to 0. Revision then hands out a fresh number when next asked, so a cache can tell by the number
 * alone whether it still holds the right contents.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

/// Faces are often far smaller than the shortest vector that `Normalized` takes.
Vec3 UnitOrZero(const Vec3& vector) {
    constexpr float kShortest = 1e-9f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec3{};
}

} // namespace

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _bounds = {};
    _revision = 0;
}

void Mesh::AddVertex(const MeshVertex& vertex) {
    const Vec3& at = vertex.Position;
    // The first vertex starts the box by itself; merging it with the empty bounds would pull the
    // origin in.
    _bounds = _vertices.empty() ? Engine::Bounds{at, at}
                                : Engine::Bounds{glm::min(_bounds.Min, at), glm::max(_bounds.Max, at)};
    _vertices.push_back(vertex);
    _revision = 0;
}

void Mesh::SetVertices(std::span<const Vec3> positions) {
    Clear();
    for (const Vec3& position : positions) {
        AddVertex({position});
    }
}

void Mesh::SetTriangles(std::vector<int> indices) {
    const auto hasVertex = [this](int index) { return index >= 0 && index < std::ssize(_vertices); };
    // Checked before anything is assigned, so a mesh keeps its old triangles when this throws.
    // With 4 vertices, indices 0 to 3 pass.
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, hasVertex)) {
        throw std::out_of_range("The triangles of the mesh '" + Name + "' do not fit its vertices.");
    }
    _triangles = std::move(indices);
    _revision = 0;
}

void Mesh::RecalculateNormals() {
    // The normals serve as running sums until the last loop scales them to unit length.
    for (MeshVertex& vertex : _vertices) {
        vertex.Normal = {};
    }
    for (size_t first = 0; first < _triangles.size(); first += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            // Going round by modulo keeps the same turn at each corner, so all three products
            // point to the same side. A right angle split by a diagonal adds 45 and 45 degrees, as
            // much as an uncut one.
            MeshVertex& vertex = _vertices[_triangles[first + corner]];
            const Vec3 toNext = _vertices[_triangles[first + (corner + 1) % 3]].Position - vertex.Position;
            const Vec3 toLast = _vertices[_triangles[first + (corner + 2) % 3]].Position - vertex.Position;
            // By angle, so that it does not matter how a face was cut into triangles.
            vertex.Normal += UnitOrZero(glm::cross(toNext, toLast)) * Angle(toNext, toLast);
        }
    }
    for (MeshVertex& vertex : _vertices) {
        const Vec3 normal = UnitOrZero(vertex.Normal);
        // Without a triangle, or where the faces cancel out, there is no direction to keep. A zero
        // normal would be undefined once the vertex shader normalizes it.
        vertex.Normal = normal == Vec3{} ? kUp : normal;
    }
    _revision = 0;
}

void Mesh::AddFace(std::span<const MeshVertex> corners) {
    Vec3 area;
    for (size_t corner = 2; corner < corners.size(); ++corner) {
        const Vec3& origin = corners[0].Position;
        // The fan's products add up to a vector along the normal, twice the polygon's area in
        // length. Three first corners in one line thus do no harm, as later ones still count.
        area += glm::cross(corners[corner - 1].Position - origin, corners[corner].Position - origin);
    }
    const Vec3 normal = UnitOrZero(area);
    if (normal == Vec3{}) {
        return;
    }
    const int first = static_cast<int>(_vertices.size());
    // Each face gets vertices of its own, because a shared one could not hold the normals of two
    // flat faces.
    for (MeshVertex corner : corners) {
        corner.Normal = normal;
        AddVertex(corner);
    }
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        // A fan round the first corner: four corners give 0, 1, 2 and 0, 2, 3, counted from the
        // first new vertex. AddVertex has already reset the revision.
        _triangles.insert(_triangles.end(), {first, first + corner - 1, first + corner});
    }
}

void Mesh::AddFace(std::initializer_list<Vec3> corners, const Color& color) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec3& corner : corners) {
        vertices.push_back({.Position = corner, .Color = color});
    }
    AddFace(vertices);
}

void Mesh::Append(const Mesh& other, const Mat4& placement, const Color& tint) {
    const bool isMirrored = IsMirroring(placement);
    const glm::mat3 axes{placement};
    // Normals need cofactors to stay upright on a stretched surface: at twice the size along x,
    // (1, 1, 0) becomes (1, 2, 0) before scaling. Unlike an inverse, they need no division, so a
    // flattening placement works too. Mirroring turns them inward, hence the minus.
    const glm::mat3 cofactors{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    const glm::mat3 normalAxes = isMirrored ? -cofactors : cofactors;

    const int first = static_cast<int>(_vertices.size());
    for (MeshVertex vertex : other._vertices) {
        vertex.Position = placement * Vec4{vertex.Position, 1.0f};
        vertex.Normal = UnitOrZero(normalAxes * vertex.Normal);
        vertex.Color = vertex.Glow > 0.0f ? vertex.Color : vertex.Color * tint;
        AddVertex(vertex);
    }
    for (size_t corner = 0; corner < other._triangles.size(); corner += 3) {
        const int* triangle = &other._triangles[corner];
        _triangles.push_back(first + triangle[0]);
        // Mirroring makes clockwise corners run the other way, so two of them change places to
        // keep the front in front.
        _triangles.push_back(first + triangle[isMirrored ? 2 : 1]);
        _triangles.push_back(first + triangle[isMirrored ? 1 : 2]);
    }
}

Mesh Mesh::Hull() const {
    constexpr float kPlacesPerUnit = 1000.0f;
    Mesh hull;
    std::map<std::array<int, 3>, int> indexOfPlace;
    for (size_t first = 0; first < _triangles.size(); first += 3) {
        const std::span triangle{&_triangles[first], 3};
        // One blended corner is enough to keep the whole triangle out of the hull.
        if (std::ranges::any_of(triangle, [this](int index) { return _vertices[index].IsBlended(); })) {
            continue;
        }
        for (const int index : triangle) {
            const Vec3& position = _vertices[index].Position;
            // Places are compared as whole thousandths, so that rounding errors do not split them:
            // 0.5004 and 0.4996 both become 500.
            const glm::ivec3 place{glm::round(position * kPlacesPerUnit)};
            // The size before the vertex is added is the index that it will get. A known place
            // returns its earlier index instead.
            const auto [entry, isNew] = indexOfPlace.try_emplace({place.x, place.y, place.z}, hull._vertices.size());
            if (isNew) {
                hull.AddVertex({position});
            }
            hull._triangles.push_back(entry->second);
        }
    }
    // Each place now has a single normal, so pushing vertices along it keeps neighbouring faces
    // attached.
    hull.RecalculateNormals();
    return hull;
}

uint64_t Mesh::Revision() const {
    // One counter serves all meshes and starts handing out at 1, since 0 means not yet numbered. A
    // copied mesh takes the number along, which holds until either of them changes.
    static uint64_t lastGiven = 0;
    if (_revision == 0) {
        _revision = ++lastGiven;
    }
    return _revision;
}

} // namespace Engine
