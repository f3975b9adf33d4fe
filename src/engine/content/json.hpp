#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/core/type_info.hpp"

#include <string>
#include <string_view>

namespace Engine {

/// One line, members in declared order under their declared names, enumerations as integers.
std::string WriteJson(void* record, const TypeInfo& type);

/// Members that the text lacks keep their values, and unknown ones are ignored. Throws for a text that is not JSON of
/// this shape, by which time part of it may have been applied.
void ReadJson(std::string_view text, void* record, const TypeInfo& type);

/// A compact object of text values.
std::string WriteJson(const OrderedMap<std::string, std::string>& members);

} // namespace Engine
