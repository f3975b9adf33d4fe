#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in a content file. The message names the file, the line and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by a record's `OnLoaded` for a mistake in one of its fields, or in one item of a list field, so that the
/// reader can name the line where that was written. Outside the reader it is a plain `std::invalid_argument`.
class FieldMistake : public std::invalid_argument {
public:
    FieldMistake(std::string_view field, std::optional<size_t> item, const std::string& problem)
        : std::invalid_argument(problem), Field(field), Item(item) {}

    std::string Field; ///< As declared.
    std::optional<size_t> Item;
};

/// A piece of a YAML document that remembers where it was written, also after being merged into another document.
struct Node {
    enum class Kind { Empty, Word, List, Map };

    Kind Type = Kind::Empty;
    std::string Key; ///< Its key in a map. An item of a list has the key of the list.
    std::string Word;
    std::vector<Node> Items; ///< Of a list or a map, in the order written.
    std::shared_ptr<const std::string> File;
    int Line = 0;

    static Node ParseYaml(const std::string& text, std::string file);

    Node* Find(std::string_view key);
    const Node* Find(std::string_view key) const;

    /// Lays another node over this one: maps are merged key by key, anything else is replaced.
    void Overlay(const Node& other);

    /// The items. An empty node has none; a node of another kind is a mistake.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;
    const std::string& AsWord() const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

} // namespace Engine
