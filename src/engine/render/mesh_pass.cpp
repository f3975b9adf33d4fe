/*
 * Draws the frame's meshes in instanced batches, solid parts first and blended parts in a second
 * pass. Prepare must run before both: it sorts the draws, joins equal ones into batches and
 * uploads one buffer of instances. Device copies are cached by mesh revision, so a changed mesh is
 * uploaded anew while its old copy ages out. The batches point into the caller's draws, which must
 * stay unchanged until both passes are done.
 */
#include "engine/render/mesh_pass.hpp"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace Engine {
namespace {

constexpr int64_t kFramesKeptUnused = 240;
// The mesh's own inputs take 0 to 3. An instance follows with three rows of its placement at 4 to
// 6 and its tint at 7.
constexpr GLuint kFirstInstanceInput = 4;
constexpr GLuint kInstanceInputs = 4;

// Faces are flat, so all the lighting is done per vertex. A software renderer pays for each line of the others.
constexpr std::string_view kVertexShader = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec2 aGlowAdditive;
    layout(location = 4) in mat3x4 aRows;
    layout(location = 7) in vec4 aTint;

    uniform mat4 uViewProjection;
    uniform vec3 uEye, uToSun, uSunlight, uShade, uMoonlight, uEmission, uLitTone, uShadedTone;
    uniform vec2 uFogRamp;
    uniform float uUnlit, uAdditive, uRim, uInflation, uHandedness;

    out vec4 vSolid;   // The colour, and the share of fog.
    out vec4 vBlended; // Premultiplied, so that covering and adding are one blend.

    void main() {
        vec3 x = aRows[0].xyz, y = aRows[1].xyz, z = aRows[2].xyz;
        vec3 normal = normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y))) * uHandedness;
        vec3 position = vec4(aPosition, 1.0) * aRows + normal * uInflation;
        gl_Position = uViewProjection * vec4(position, 1.0);

        // Two tones, each with a slight slope so that neighbouring facets stay apart.
        float facing = dot(normal, uToSun);
        vec3 light = mix(uShade * uShadedTone * (1.0 + 0.14 * facing + 0.08 * normal.y),
                         uSunlight * uLitTone * (0.80 + 0.26 * facing), smoothstep(0.04, 0.14, facing));
        vec3 tinted = aColor.rgb * aTint.rgb;
        vec3 surface = mix((tinted + uMoonlight * aColor.g * (1.0 - 0.7 * aTint.r)) * light, tinted, uUnlit);
        float clearing = uRim * abs(dot(normal, normalize(uEye - position)));

        vec3 color = mix(surface, aColor.rgb, aGlowAdditive.x) + uEmission;
        float fog = gl_Position.w * uFogRamp.x + uFogRamp.y;
        float alpha = aColor.a * aTint.a * (1.0 - clearing) * clamp(1.0 - fog, 0.0, 1.0);
        vSolid = vec4(color, fog);
        vBlended = vec4(color, 1.0 - max(aGlowAdditive.y, uAdditive)) * alpha;
    }
)";

/// `backdrop` is the expression for the colour that the fog fades to.
std::string SolidShader(const std::string& backdrop) {
    // The expression is pasted into the shader's text, so it may be a uniform or a call to the sky
    // function that WithSky puts in front.
    return Lighting::WithSky(R"(
        in vec4 vSolid;
        out vec4 oColor;
        void main() { oColor = vec4(mix(vSolid.rgb, )" +
                             backdrop + ", clamp(vSolid.a, 0.0, 1.0)), 1.0); }");
}

constexpr std::string_view kBlendedShader = R"(
    in vec4 vBlended;
    out vec4 oColor;
    void main() { oColor = vBlended; }
)";

// Sets what stays the same for a whole pass; Draw sets the rest for each batch. The blended shader
// does not use the sky's uniforms, and GL ignores values for names it cannot find.
void Use(const Gl::Program& program, const View& view, const Lighting& lighting) {
    program.Use();
    program.Set("uViewProjection", view.ViewProjection);
    program.Set("uEye", view.Position);
    program.Set("uToSun", lighting.ToSun);
    program.Set("uSunlight", lighting.Sunlight);
    program.Set("uShade", lighting.Shade);
    program.Set("uMoonlight", lighting.Moonlight);
    program.Set("uFogRamp", lighting.FogRamp());
    lighting.SetSky(program, view);
}

/// The factor that turns a material's main colour into one of its tones; 1 for a tone that it does not have.
Vec3 ToneOf(const Material& material, const std::string& name) {
    constexpr float kDarkest = 1.0f / 255.0f;
    // The instance tint already holds the main colour, so the shader's product gives the tone
    // itself: main 0.5 and tone 0.25 make a factor of 0.5. The floor avoids dividing by a black
    // channel.
    return material.HasProperty(name) ? material.GetColor(name).ToVec4() / glm::max(material.Color.ToVec4(), kDarkest)
                                      : Vec4{1.0f};
}

bool ShowsThrough(const MeshDraw& draw) {
    const Material* material = draw.Material;
    return draw.Tint.A < 1.0f || (material && (material->Transparent || material->Additive));
}

// Whatever Draw sets once for a batch must be part of this key, or draws that differ in it would
// be joined. Placement and tint are left out because each instance carries its own.
auto BatchKey(const MeshDraw& draw) {
    return std::tuple{draw.Mesh->Revision(), draw.Material, draw.OutlineWidth, draw.IsMirrored, ShowsThrough(draw)};
}

} // namespace

MeshPass::DeviceMesh::DeviceMesh(const Mesh& mesh) : AllIndices(mesh.Triangles().size()) {
    const auto isBlended = [&mesh](int index) { return mesh.Vertices()[index].IsBlended(); };
    std::vector<int> indices;
    std::vector<int> blended;
    // Solid triangles go to the front of the index buffer and blended ones behind, so each pass
    // draws one unbroken range. Of a solid, a blended and a solid triangle, indices 0 to 5 are
    // solid and 6 to 8 blended.
    for (size_t first = 0; first < AllIndices; first += 3) {
        const std::span triangle{&mesh.Triangles()[first], 3};
        std::ranges::copy(triangle, std::back_inserter(std::ranges::any_of(triangle, isBlended) ? blended : indices));
    }
    SolidIndices = indices.size();
    indices.insert(indices.end(), blended.begin(), blended.end());

    // Bound first, because the vertex array remembers the index buffer and the inputs that are set
    // from here on.
    glBindVertexArray(Layout.Id());
    Gl::Upload<int>(GL_ELEMENT_ARRAY_BUFFER, Indices, indices, GL_STATIC_DRAW);
    Gl::Upload<MeshVertex>(GL_ARRAY_BUFFER, Vertices, mesh.Vertices(), GL_STATIC_DRAW);
    Gl::FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, Position));
    Gl::FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
    Gl::FloatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, Color));
    // Two floats from here reach into Additive, which must stay right behind Glow.
    Gl::FloatAttribute(3, 2, sizeof(MeshVertex), offsetof(MeshVertex, Glow));
}

MeshPass::MeshPass(DrawCounts& counts)
    : _counts(counts), _solid(kVertexShader, SolidShader("uFog")),
      _solidAgainstSky(kVertexShader, SolidShader("SkyHere()")), _blended(kVertexShader, kBlendedShader) {}

const MeshPass::DeviceMesh& MeshPass::OnDevice(const MeshDraw& draw) {
    const bool isHull = draw.OutlineWidth > 0.0f;
    // The same mesh may be drawn both as itself and as an outline, so the two copies have separate
    // entries.
    const std::pair key{draw.Mesh->Revision(), isHull};
    auto entry = _meshes.find(key);
    if (entry == _meshes.end()) {
        // The costly hull is worked out only when no copy exists yet.
        entry = (isHull ? _meshes.emplace(key, draw.Mesh->Hull()) : _meshes.emplace(key, *draw.Mesh)).first;
    }
    entry->second.LastFrame = _frame;
    return entry->second;
}

void MeshPass::Prepare(std::vector<MeshDraw>& draws) {
    ++_frame;
    // A copy last used in frame 10 is dropped in frame 251. This comes before the batches are
    // built, since they keep pointers to the copies.
    std::erase_if(_meshes, [this](const auto& entry) { return _frame - entry.second.LastFrame > kFramesKeptUnused; });

    // Only neighbours are compared below, so equal draws must first be brought together. Three
    // draws of one key and two of another become two batches, starting at instances 0 and 3.
    std::ranges::sort(draws, {}, BatchKey);
    _batches.clear();
    _instances.clear();
    for (const MeshDraw& draw : draws) {
        if (_batches.empty() || BatchKey(*_batches.back().First) != BatchKey(draw)) {
            const DeviceMesh& mesh = OnDevice(draw);
            // A draw that shows through counts no index as solid, which leaves its whole mesh to
            // the blended pass.
            _batches.push_back(
                {&draw, &mesh, _instances.size(), 0, ShowsThrough(draw) ? 0 : mesh.SolidIndices, draw.Top});
        }
        Batch& batch = _batches.back();
        ++batch.Instances;
        batch.Top = std::max(batch.Top, draw.Top);
        const Color tint = draw.Material ? draw.Tint * draw.Material->Color : draw.Tint;
        // Transposed, the placement's first three columns are its rows. The fourth row is the same
        // for any ordinary placement and is not sent.
        _instances.push_back({glm::mat3x4{glm::transpose(draw.Placement)}, tint.ToVec4()});
    }
    // Seen from above, higher is nearer: the ground comes last, and is shaded only where nothing hides it.
    std::ranges::sort(_batches, {}, [](const Batch& batch) { return std::pair{-batch.Top, batch.FirstInstance}; });
    // The batches have changed order but the instances have not; each batch still finds its own by
    // FirstInstance.
    Gl::Upload<Instance>(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
}

void MeshPass::DrawSolid(const View& view, const Lighting& lighting) {
    // With the horizon at or above the top edge, the sky function would give plain fog colour at
    // each pixel, so the cheaper shader looks the same.
    const Gl::Program& program = HorizonOf(view) < 1.0f ? _solidAgainstSky : _solid;
    Use(program, view, lighting);
    for (const Batch& batch : _batches) {
        Draw(program, batch, 0, batch.SolidIndices);
    }
}

void MeshPass::DrawBlended(const View& view, const Lighting& lighting) {
    Use(_blended, view, lighting);
    // Blending depends on order, so this runs against the solid pass: lowest first, with higher
    // things laid over them.
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        Draw(_blended, *batch, batch->SolidIndices, batch->Mesh->AllIndices - batch->SolidIndices);
    }
}

void MeshPass::Draw(const Gl::Program& program, const Batch& batch, size_t firstIndex, size_t indices) {
    if (indices == 0) {
        return;
    }
    const MeshDraw& draw = *batch.First;
    const Material& material = draw.Material ? *draw.Material : _plain;
    const bool isHull = draw.OutlineWidth > 0.0f;
    program.Set("uEmission", material.Emission());
    program.Set("uLitTone", ToneOf(material, "_BaseColor"));
    program.Set("uShadedTone", ToneOf(material, "_ColorDim"));
    // An outline is one flat colour, whatever the light.
    program.Set("uUnlit", material.Unlit || isHull ? 1.0f : 0.0f);
    program.Set("uAdditive", material.Additive ? 1.0f : 0.0f);
    program.Set("uRim", material.Rim);
    program.Set("uInflation", draw.OutlineWidth);
    // The shader's cofactor normals point inward under a mirroring placement, and this turns them
    // back out.
    program.Set("uHandedness", draw.IsMirrored ? -1.0f : 1.0f);
    // A mirroring placement and a hull each reverse the winding, so the two together cancel out.
    glFrontFace(draw.IsMirrored == isHull ? GL_CW : GL_CCW); // Of a hull, only the far side shows.

    glBindVertexArray(batch.Mesh->Layout.Id());
    // The inputs below read from whichever array buffer is bound, and the mesh's own must not be
    // taken for it.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Id());
    for (GLuint input = 0; input < kInstanceInputs; ++input) {
        // GL ES 3.0 cannot start a draw at a later instance, so the inputs themselves are moved to
        // the batch's first one. For a batch at instance 3, the tint begins three instances and 48
        // bytes in.
        const size_t offset = batch.FirstInstance * sizeof(Instance) + input * sizeof(Vec4);
        Gl::FloatAttribute(kFirstInstanceInput + input, 4, sizeof(Instance), offset, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                            Gl::BufferOffset(firstIndex * sizeof(int)), static_cast<GLsizei>(batch.Instances));
    // Counts triangles over all instances: 36 indices drawn 10 times make 120.
    _counts.AddCall(indices / 3 * batch.Instances);
}

} // namespace Engine
