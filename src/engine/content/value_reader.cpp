/*
 * Fills a value of a described type from a node. ReadValue is the way in and the way down: it
 * dispatches on the kind through ReadUnguarded, whose readers call it again for items, fields and
 * pairs. On the way out it gives a place to errors that have none, so the innermost node at fault
 * is the one reported. The scope handed down is the object from which references are looked up,
 * and is null for assets.
 */
#include "engine/content/value_reader.hpp"

#include "engine/content/content.hpp"
#include "engine/content/template_reader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Engine {
namespace {

using Kind = TypeInfo::Kind;

// The name a field has in content files: "m_speed", "_speed" and "speed" all become "Speed". The
// bool from starts_with counts as 1 or 0 characters to drop.
std::string ContentName(const Field& field) {
    std::string name{field.Name.substr(field.Name.starts_with("m_") ? 2 : field.Name.starts_with('_'))};
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // have.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Goes through std::invoke, so the namer can be a function such as ContentName or a pointer to a
// member such as Entry::Name.
template <class Range, class Namer>
std::string Listed(const Range& range, Namer nameOf) {
    std::string list;
    for (const auto& item : range) {
        list.append(list.empty() ? "" : ", ").append(std::invoke(nameOf, item));
    }
    return list.empty() ? "none" : list;
}

bool ReadBool(const Node& node) {
    if (node.AsWord() != "true" && node.AsWord() != "false") {
        node.Fail(fmt::format("expected true or false, found '{}'", node.Word));
    }
    return node.Word == "true";
}

void ReadEnum(const Node& node, void* value, const EnumNames& names) {
    const std::optional<int> number = names.ValueOf(node.AsWord());
    if (!number) {
        node.Fail(fmt::format("'{}' is not one of {}", node.Word, Listed(names.Entries(), &EnumNames::Entry::Name)));
    }
    // Writes sizeof(int) bytes, so the enumeration behind the pointer must be as wide as an int.
    std::memcpy(value, &*number, sizeof(int));
}

void ReadWords(const Node& node, void* value, const TypeInfo& type) {
    std::vector<std::string> words;
    if (node.Type == Node::Kind::List) {
        std::ranges::transform(node.Items, std::back_inserter(words), &Node::AsWord);
    } else {
        // A lone word counts as a list of one, so Parse gets its words in the same form either
        // way.
        words.push_back(node.AsWord());
    }
    type.Parse(words, value);
}

void ReadMap(const Node& node, void* map, const TypeInfo& type, SceneObject* scope) {
    // Emptied first, so the written entries make up the whole map instead of joining those it had.
    type.Reset(map, 0);
    for (const Node& entry : node.AsMap()) {
        try {
            type.AddPair(map, [&](void* key, void* value) {
                // The key is wrapped in a node of its own, so it is read like any value and can be
                // a number or an enumeration. It borrows the place of its entry for errors.
                ReadValue({Node::Kind::Word, entry.Key, entry.Key, {}, entry.File, entry.Line}, key, type.Key(), scope);
                ReadValue(entry, value, type.Element(), scope);
            });
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) { // Two keys written differently that mean the same.
            entry.Fail(error.what());
        }
    }
}

/// Where a mistake that a record found in itself was written: at the item or the field it names, if the text has it.
const Node& PlaceOf(const FieldMistake& mistake, const Node& record, const std::vector<Field>& fields) {
    // The mistake gives the declared name, such as "_speed", while the text has "Speed", so the
    // field is found by the first and its node by the second.
    const auto field = std::ranges::find(fields, mistake.Field, &Field::Name);
    const Node* entry = field == fields.end() ? nullptr : record.Find(ContentName(*field));
    if (!entry) {
        return record;
    }
    // The item may lie beyond what was written, so the index is checked, and the field's own node
    // is the fallback.
    if (mistake.Item && entry->Type == Node::Kind::List && *mistake.Item < entry->Items.size()) {
        return entry->Items[*mistake.Item];
    }
    return *entry;
}

void ReadRecord(const Node& node, void* record, const TypeInfo& type, SceneObject* scope) {
    const std::vector<Field> fields = type.FieldsOf(record);
    // A record with one field can be written as just its value, for example 5 instead of {Speed:
    // 5}. A map is still read as named fields, even if the lone field is itself a map.
    if (fields.size() == 1 && (node.Type == Node::Kind::Word || node.Type == Node::Kind::List)) {
        ReadValue(node, fields[0].Address, *fields[0].Type, scope); // A lone field needs no name.
    } else {
        for (const Node& entry : node.AsMap()) {
            const auto field = std::ranges::find(fields, entry.Key, ContentName);
            if (field == fields.end()) {
                entry.Fail(fmt::format("unknown field; {} has {}", TypeName(*type.Id), Listed(fields, ContentName)));
            }
            ReadValue(entry, field->Address, *field->Type, scope);
        }
    }
    // Runs once the fields are in place, and also for an empty node, which leaves them as they
    // were.
    if (type.OnLoaded) {
        try {
            type.OnLoaded(record);
        } catch (const FieldMistake& mistake) {
            // Caught here because only this function knows which node each field came from. Other
            // exceptions go on to ReadValue, which names the record as a whole.
            PlaceOf(mistake, node, fields).Fail(mistake.what());
        }
    }
}

/// "." is the scope itself. Any other name is looked for below the scope, then below its parent, and so on outwards.
SceneObject* FindFrom(SceneObject& scope, std::string_view path) {
    if (path == ".") {
        return &scope;
    }
    for (SceneObject* around = &scope; around; around = around->Parent()) {
        // Descendants are tried before the object's own name, so a child wins over an ancestor of
        // the same name.
        if (SceneObject* found = around->FindChild(path)) {
            return found;
        }
        if (around->Name == path) {
            return around;
        }
    }
    return nullptr;
}

UntypedRef ReadRef(const Node& node, const TypeInfo& type, SceneObject* scope) {
    if (node.Type == Node::Kind::Empty) {
        return {};
    }
    // Without a scope a name cannot be resolved, so in an asset made by Build a reference outside
    // a template must be left empty.
    const SceneObject* object = scope ? FindFrom(*scope, node.AsWord()) : nullptr;
    if (!object) {
        node.Fail(fmt::format("there is no object '{}'", node.Word));
    }
    // The object itself is preferred; failing that, the first of its components that the type
    // accepts is taken.
    if (type.Accepts(*object)) {
        return UntypedRef{object};
    }
    for (const auto& component : object->Components()) {
        if (type.Accepts(*component)) {
            return UntypedRef{component.get()};
        }
    }
    node.Fail(fmt::format("'{}' has no {}", object->Name, TypeName(*type.Target)));
}

std::shared_ptr<void> ReadAsset(const Node& node, const TypeInfo& type) {
    if (node.Type == Node::Kind::Empty) {
        return nullptr;
    }
    // A single word is a path, and the asset is shared with others that name it. Anything else is
    // an asset written in place, built for this value alone and not kept by Content.
    return node.Type == Node::Kind::Word ? Content::Get().LoadShared(node.Word, type) : Content::Build(node, type);
}

void ReadUnguarded(const Node& node, void* value, const TypeInfo& type, SceneObject* scope) {
    switch (type.Type) {
    case Kind::Bool: *static_cast<bool*>(value) = ReadBool(node); break;
    case Kind::Int: *static_cast<int*>(value) = ParseInteger(node.AsWord()); break;
    case Kind::Float: *static_cast<float*>(value) = ParseFloat(node.AsWord()); break;
    case Kind::Double: *static_cast<double*>(value) = ParseNumber(node.AsWord()); break;
    case Kind::String: *static_cast<std::string*>(value) = node.AsWord(); break;
    case Kind::Enum: ReadEnum(node, value, *type.Names); break;
    case Kind::Words: ReadWords(node, value, type); break;
    case Kind::Optional:
        // An empty node clears the value; anything else makes room for one element and reads the
        // same node into it.
        type.Reset(value, node.Type == Node::Kind::Empty ? 0 : 1);
        if (type.Size(value) > 0) {
            ReadValue(node, type.At(value, 0), type.Element(), scope);
        }
        break;
    case Kind::List:
        // AsList throws for a wrong kind before Reset runs, so such a mistake leaves the old list
        // as it was. An empty node gives an empty list.
        type.Reset(value, node.AsList().size());
        for (size_t index = 0; index < node.Items.size(); ++index) {
            ReadValue(node.Items[index], type.At(value, index), type.Element(), scope);
        }
        break;
    case Kind::Map: ReadMap(node, value, type, scope); break;
    case Kind::Record:
        // Must come before the test for Use: in a template, Use adds children and works with
        // Override, which the plain merge of WithBase does not do.
        if (*type.Id == typeid(ObjectTemplate)) {
            ReadTemplate(node, *static_cast<ObjectTemplate*>(value));
        } else if (node.Find("Use")) {
            // Merged nodes keep the file and line where they were written, so a mistake in the
            // base is reported there.
            ReadRecord(Content::Get().WithBase(node), value, type, scope);
        } else {
            ReadRecord(node, value, type, scope);
        }
        break;
    case Kind::Ref: *static_cast<UntypedRef*>(value) = ReadRef(node, type, scope); break;
    case Kind::Asset: type.Bind(value, ReadAsset(node, type)); break;
    // LoadShared hands a path straight to LoadFile for a type that has one, so such an asset comes
    // here when it is written in place.
    case Kind::File: node.Fail("expected the path of a file");
    }
}

} // namespace

void ReadValue(const Node& node, void* value, const TypeInfo& type, SceneObject* scope) {
    try {
        ReadUnguarded(node, value, type, scope);
    } catch (const ContentError&) {
        // Already carries the place of an inner node, which is more exact than this one, so it
        // passes through unchanged.
        throw;
    } catch (const std::exception& error) { // From code that knows what is wrong, but not where.
        node.Fail(error.what());
    }
}

} // namespace Engine
