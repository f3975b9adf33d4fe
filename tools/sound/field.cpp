/*
 * Wraps YAML nodes so that a read gives either a checked value or an error that says where the
 * mistake is. `Load` makes the root, lookups and lists lead down from it and hand the file's name
 * along, and the typed readers check the values at the end. Complaints about content go through
 * `Fail`.
 */
#include "sound/field.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace SoundTool {

Field Field::Load(const std::string& file) {
    try {
        return {YAML::LoadFile(file), file, "document"};
    } catch (const YAML::Exception& error) {
        // YAML marks count lines from 0, editors from 1.
        throw std::runtime_error(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

void Field::Allow(std::initializer_list<std::string_view> keys) const {
    // `Members` already fails for anything but a map, so that check is included here.
    for (const Field& member : Members()) {
        if (std::ranges::find(keys, member.Name()) == keys.end()) {
            member.Fail(fmt::format("is unknown; the fields here are {}", fmt::join(keys, ", ")));
        }
    }
}

Field Field::operator[](const std::string& key) const {
    if (const auto field = Find(key)) {
        return *field;
    }
    Fail(fmt::format("has no '{}'", key));
}

std::optional<Field> Field::Find(const std::string& key) const {
    // Looking a key up in a scalar would throw YAML's own error, without the file's name, hence
    // the test for a map. A key with nothing after it still counts as found.
    if (_node.IsMap() && _node[key]) {
        return Field{_node[key], _file, key};
    }
    return std::nullopt;
}

std::vector<Field> Field::Items() const {
    // Callers can rely on at least one item.
    if (!IsList() || _node.size() == 0) {
        Fail("must be a list of one item or more");
    }
    std::vector<Field> items;
    for (const YAML::Node& item : _node) {
        // Items carry the name of their list; in messages the line tells them apart.
        items.push_back({item, _file, _name});
    }
    return items;
}

std::vector<Field> Field::Members() const {
    if (!_node.IsMap()) {
        Fail("must be a map");
    }
    std::vector<Field> members;
    for (const auto& member : _node) {
        members.push_back({member.second, _file, member.first.Scalar()});
    }
    return members;
}

std::string Field::Text() const {
    if (!_node.IsScalar()) {
        Fail("must be a text");
    }
    return _node.Scalar();
}

float Field::Number(float min, float max) const {
    float value = 0;
    // The range is tested in the negative so that NaN, which fails every comparison, is refused as
    // well.
    if (!YAML::convert<float>::decode(_node, value) || !(value >= min && value <= max)) {
        Fail(fmt::format("must be a number from {} to {}", min, max));
    }
    return value;
}

float Field::NumberOr(const std::string& key, float fallback, float min, float max) const {
    const auto field = Find(key);
    return field ? field->Number(min, max) : fallback;
}

bool Field::Flag(const std::string& key) const {
    const auto field = Find(key);
    // A missing flag is false, and a present one must read exactly `true` or `false`.
    return field && field->Choice<bool>({{"true", true}, {"false", false}});
}

void Field::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}:{}: '{}' {}", _file, _node.Mark().line + 1, _name, problem));
}

} // namespace SoundTool
