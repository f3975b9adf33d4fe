#pragma once

#include "engine/content/node.hpp"
#include "engine/scene/object_template.hpp"

namespace Engine {

/// Builds a template from the node of its root object; docs/content.md describes the format.
void ReadTemplate(const Node& node, ObjectTemplate& result);

} // namespace Engine
