#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace SoundTool {

/// A value in a YAML file. Every mistake in it is thrown with the file, the line and the field's name.
class Field {
public:
    static Field Load(const std::string& file);

    /// Checks that this is a map with no other keys than these.
    void Allow(std::initializer_list<std::string_view> keys) const;

    Field operator[](const std::string& key) const;
    std::optional<Field> Find(const std::string& key) const;

    const std::string& Name() const { return _name; }
    bool IsList() const { return _node.IsSequence(); }
    std::vector<Field> Items() const;
    std::vector<Field> Members() const;

    std::string Text() const;
    float Number(float min, float max) const;
    float NumberOr(const std::string& key, float fallback, float min, float max) const;
    bool Flag(const std::string& key) const;

    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == Text()) {
                return value;
            }
            names.append(" ").append(name);
        }
        Fail("must be one of" + names);
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Field(const YAML::Node& node, std::string file, std::string name)
        : _node(node), _file(std::move(file)), _name(std::move(name)) {}

    /// Constant, because assigning to a YAML node overwrites the document it points into.
    const YAML::Node _node;
    std::string _file;
    std::string _name;
};

} // namespace SoundTool
