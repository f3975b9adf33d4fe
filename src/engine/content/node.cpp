/*
 * Parses YAML into nodes that know their file and line, and gives the lookup, merging and checked
 * access that readers of those nodes build on. Parser events arrive in document order. A
 * collection waits on a stack until its end event, then goes through Add like a scalar, into the
 * collection around it or, when none is open, to the root. The checked accessors report a wrong
 * kind through Fail, which puts the place into the error.
 */
#include "engine/content/node.hpp"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace Engine {
namespace {

/// Builds nodes straight from the parser's events, which is much quicker than going through its own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
        // A text without a document sends no events, so the root needs its place from the start:
        // Fail dereferences File.
        Root.File = _file;
        Root.Line = 1;
    }

    Node Root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(Node::Kind::Empty, mark), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& word) override {
        Node node = Begin(Node::Kind::Word, mark);
        node.Word = word;
        Add(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Node place = Begin(Node::Kind::Empty, mark);
        // A collection is stored under its anchor when it closes, so an alias inside it finds
        // nothing yet.
        if (!_anchored.contains(anchor)) {
            place.Fail("an alias cannot be used inside its own anchor");
        }
        Node node = _anchored.at(anchor);
        // The copy takes the key of the place where the alias stands, but keeps the line of the
        // anchored text.
        node.Key = place.Key;
        Add(std::move(node), YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // Begin runs before the push, while the collection around this one is still the innermost.
        _open.push_back({Begin(Node::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Begin(Node::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        Node Collection;
        YAML::anchor_t Anchor;
        std::optional<Node> PendingKey;
    };

    Node Begin(Node::Kind kind, const YAML::Mark& mark) const {
        Node node{.Type = kind, .File = _file, .Line = mark.line + 1};
        if (!_open.empty()) {
            const std::optional<Node>& key = _open.back().PendingKey;
            // A waiting key means that this node is its value, and gives it both name and line,
            // even if the value starts on a later line. Otherwise the node is a list item or
            // itself a key, and takes the name of the collection.
            node.Key = key ? key->Word : _open.back().Collection.Key;
            node.Line = key ? key->Line : node.Line;
        }
        return node;
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            _anchored[anchor] = node;
        }
        if (_open.empty()) {
            Root = std::move(node);
            return;
        }
        Open& open = _open.back();
        if (open.Collection.Type == Node::Kind::Map) {
            if (!open.PendingKey) {
                // Called for its check alone: a list, a map or an empty node cannot be a key.
                node.AsWord();
                open.PendingKey = std::move(node);
                return;
            }
            // With the key cleared, the next node in this map is taken as a key again. The value
            // has carried the key's text since Begin.
            open.PendingKey.reset();
            if (open.Collection.Find(node.Key)) {
                node.Fail("written twice");
            }
        }
        open.Collection.Items.push_back(std::move(node));
    }

    void Close() {
        Open closed = std::move(_open.back());
        // Popped before Add, which would otherwise put the collection into itself.
        _open.pop_back();
        Add(std::move(closed.Collection), closed.Anchor);
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchored;
};

} // namespace

Node Node::ParseYaml(const std::string& text, std::string file) {
    // The name is copied, not moved, because the handler below still needs it.
    NodeBuilder builder{file};
    try {
        std::istringstream stream{text};
        YAML::Parser{stream}.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return std::move(builder.Root);
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Items, key, &Node::Key);
    // The kind matters because list items carry the key of their list, so a search by key alone
    // would match them.
    return Type == Kind::Map && found != Items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

// For example, {A: 1, B: {C: 2}} overlaid with {B: {C: 3, D: 4}} gives {A: 1, B: {C: 3, D: 4}}.
// Lists are replaced whole, and a replaced node takes the file and line of the new one.
void Node::Overlay(const Node& other) {
    if (Type != Kind::Map || other.Type != Kind::Map) {
        *this = other;
        return;
    }
    for (const Node& entry : other.Items) {
        if (Node* existing = Find(entry.Key)) {
            existing->Overlay(entry);
        } else {
            Items.push_back(entry);
        }
    }
}

const std::vector<Node>& Node::AsList() const {
    if (Type != Kind::List && Type != Kind::Empty) {
        Fail("expected a list");
    }
    return Items;
}

const std::vector<Node>& Node::AsMap() const {
    if (Type != Kind::Map && Type != Kind::Empty) {
        Fail("expected fields, written as Name: value");
    }
    return Items;
}

const std::string& Node::AsWord() const {
    if (Type != Kind::Word) {
        // YAML reads an unquoted # after a space as a comment, which leaves the field empty; hence
        // the hint.
        Fail(Type == Kind::Empty ? "expected a value (text that begins with # needs quotes)"
                                 : "expected a single value");
    }
    return Word;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}{}{}", *File, Line, Key, Key.empty() ? "" : ": ", problem));
}

} // namespace Engine
