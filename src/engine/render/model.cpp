#include "engine/render/model.hpp"

namespace Engine {

void Parse(Words words, Paint& value) {
    Parse(words, value.Value);
}

void ModelPart::OnLoaded() const {}
void Model::OnLoaded() const {}

const Mesh& Model::GetMesh() const {
    return _mesh ? *_mesh : _mesh.emplace();
}

} // namespace Engine
