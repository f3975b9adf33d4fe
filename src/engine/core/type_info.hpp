/*
 * Describes C++ types at run time through tables of function pointers that work on `void*`, so
 * that a caller can fill, walk or copy a value without being a template. `TypeOf` builds one table
 * per type on its first call. `Detail::Describe` fills it: overloads pick out lists, optionals,
 * refs and assets, and the general one sorts the rest by what the type offers. Tables refer to
 * each other through getters, so a caller moves from a container to its elements, or from a record
 * to its fields, by asking for the next table.
 */
#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/object.hpp"
#include "engine/core/words.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct TypeInfo;

struct Field {
    std::string_view Name; ///< As declared.
    // Points into the record that was listed, so it is good only while that record stays where it
    // is.
    void* Address;
    const TypeInfo* Type;
};

/// What the YAML reader, the template copier and the JSON save need to handle a value whose type they do not know.
/// Each kind fills only its own operations.
struct TypeInfo {
    enum class Kind { Bool, Int, Float, Double, String, Enum, Words, Optional, List, Map, Record, Ref, Asset, File };
    using Getter = const TypeInfo& (*)(); ///< Asked late, so that a type may contain itself.
    using PairVisitor = std::function<void(void* key, void* value)>;

    Kind Type = Kind::Record;
    const std::type_info* Id = nullptr;
    // Null for a type that cannot be copy-assigned. Both addresses must hold the described type.
    void (*Assign)(void* to, const void* from) = nullptr;

    /// What an optional or a list holds, a map's values, or what an asset points at.
    Getter Element = nullptr;

    const EnumNames* Names = nullptr;
    void (*Parse)(Words words, void* value) = nullptr;

    // Optional (none or one element) and List.
    size_t (*Size)(const void* list) = nullptr;
    // Old contents are dropped, not resized: a list gets `size` default elements, and an optional
    // gets one for any size but 0.
    void (*Reset)(void* list, size_t size) = nullptr;
    void* (*At)(void* list, size_t index) = nullptr;

    // Map. `Reset` empties it.
    Getter Key = nullptr;
    // `fill` receives a default key and value to write into. They are temporaries that move into
    // the map afterwards, so their addresses must not be kept.
    void (*AddPair)(void* map, const PairVisitor& fill) = nullptr;
    void (*ForEachPair)(void* map, const PairVisitor& visit) = nullptr;

    // Record, and a map that is stored as one.
    void (*ListFields)(void* record, std::vector<Field>& fields) = nullptr;
    void (*OnLoaded)(void* record) = nullptr;
    void (*OnSaving)(void* record) = nullptr;

    // Ref. The value is an `UntypedRef`.
    const std::type_info* Target = nullptr;
    bool (*Accepts)(const Object& target) = nullptr;

    // Asset.
    std::shared_ptr<void> (*Create)() = nullptr;
    // `value` must come from `Create` of the same description, because its type is cast back
    // unchecked.
    void (*Bind)(void* asset, const std::shared_ptr<void>& value) = nullptr;

    /// File: an asset that is not YAML and declares `void LoadFile(const std::filesystem::path&)`.
    void (*LoadFile)(void* value, const std::filesystem::path& file) = nullptr;

    std::vector<Field> FieldsOf(void* record) const {
        std::vector<Field> fields;
        if (ListFields) {
            ListFields(record, fields);
        }
        return fields;
    }
};

/// Every type that `T`'s fields mention must be complete where this is used.
template <class T>
const TypeInfo& TypeOf();

namespace Detail {

struct FieldLister {
    std::vector<Field>& Fields;

    // The fold runs from left to right, taking one name for each value, so both must be given in
    // the same order.
    template <class... Values>
    void operator()(std::string_view names, Values&... values) {
        (Fields.push_back({TakeListItem(names), &values, &TypeOf<Values>()}), ...);
    }
};

// Nothing checks the cast: the address must be that of a `T`.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

// Each hook is optional. One that `T` does not declare stays null, so callers must test before
// calling.
template <class T>
void DescribeRecord(TypeInfo& info) {
    if constexpr (requires(T & record, FieldLister & lister) { record.ListFields(lister); }) {
        info.ListFields = [](void* record, std::vector<Field>& fields) {
            FieldLister lister{fields};
            As<T>(record).ListFields(lister);
        };
    }
    if constexpr (requires(T & record) { record.OnLoaded(); }) {
        info.OnLoaded = [](void* record) { As<T>(record).OnLoaded(); };
    }
    if constexpr (requires(T & record) { record.OnSaving(); }) {
        info.OnSaving = [](void* record) { As<T>(record).OnSaving(); };
    }
}

// Runs after `DescribeRecord` and changes only the kind and the map operations, so a map keeps the
// record hooks it declares.
template <class Map>
void DescribeMap(TypeInfo& info) {
    info.Type = TypeInfo::Kind::Map;
    info.Key = &TypeOf<typename Map::Key>;
    info.Element = &TypeOf<typename Map::Value>;
    info.Reset = [](void* map, size_t) { As<Map>(map).Clear(); };
    info.AddPair = [](void* map, const TypeInfo::PairVisitor& fill) {
        typename Map::Key key{};
        typename Map::Value value{};
        // Filled before it is added, so that the map sees the real key. `OrderedMap` throws if
        // that key is already there.
        fill(&key, &value);
        As<Map>(map).Add(std::move(key), std::move(value));
    };
    info.ForEachPair = [](void* map, const TypeInfo::PairVisitor& visit) {
        // The visitor gets the stored key itself, not a copy. Changing it goes round the duplicate
        // check in `Add`.
        for (auto& [key, value] : As<Map>(map)) {
            visit(&key, &value);
        }
    };
}

template <class T>
void Describe(TypeInfo& info, std::vector<T>*) {
    info.Type = TypeInfo::Kind::List;
    info.Element = &TypeOf<T>;
    info.Size = [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); };
    info.Reset = [](void* list, size_t size) { As<std::vector<T>>(list) = std::vector<T>(size); };
    // The address lasts until the next `Reset`, which replaces the vector's contents. The index is
    // not checked.
    info.At = [](void* list, size_t index) -> void* { return &As<std::vector<T>>(list)[index]; };
}

template <class T>
void Describe(TypeInfo& info, std::optional<T>*) {
    info.Type = TypeInfo::Kind::Optional;
    info.Element = &TypeOf<T>;
    info.Size = [](const void* held) -> size_t { return static_cast<const std::optional<T>*>(held)->has_value(); };
    info.Reset = [](void* held, size_t size) { As<std::optional<T>>(held) = size ? std::optional{T{}} : std::nullopt; };
    // Throws `std::bad_optional_access` when nothing is held, so check `Size` or call `Reset` with
    // 1 first.
    info.At = [](void* held, size_t) -> void* { return &As<std::optional<T>>(held).value(); };
}

template <class T>
void Describe(TypeInfo& info, Ref<T>*) {
    info.Type = TypeInfo::Kind::Ref;
    info.Target = &typeid(T);
    // Objects of types derived from `T` pass as well.
    info.Accepts = [](const Object& target) { return dynamic_cast<const T*>(&target) != nullptr; };
}

template <class T>
void Describe(TypeInfo& info, Asset<T>*) {
    info.Type = TypeInfo::Kind::Asset;
    info.Element = &TypeOf<T>;
    info.Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    info.Bind = [](void* asset, const std::shared_ptr<void>& value) {
        As<Asset<T>>(asset) = Asset<T>{std::static_pointer_cast<T>(value)};
    };
}

// The first match wins, so the order matters: a class with both a `Parse` overload and fields is
// read as words, and its fields are not listed.
template <class T>
void Describe(TypeInfo& info, T*) {
    using Kind = TypeInfo::Kind;
    if constexpr (requires { typename T::StoredAs; }) { // A wrapper that holds nothing but one plain value.
        // The operations treat the wrapper's address as that of the stored value, so the value
        // must lie at its very start. `Id` and `Assign` still belong to the wrapper.
        Describe(info, static_cast<typename T::StoredAs*>(nullptr));
    } else if constexpr (std::is_same_v<T, bool>) {
        info.Type = Kind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        info.Type = Kind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        info.Type = Kind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        info.Type = Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.Type = Kind::String;
    } else if constexpr (NamedEnum<T>) {
        info.Type = Kind::Enum;
        info.Names = &NamesOf(T{});
    } else if constexpr (requires(Words words, T & value) { Parse(words, value); }) {
        info.Type = Kind::Words;
        info.Parse = [](Words words, void* value) { Parse(words, As<T>(value)); };
    } else if constexpr (requires(T & value) { value.LoadFile(std::filesystem::path{}); }) {
        info.Type = Kind::File;
        info.LoadFile = [](void* value, const std::filesystem::path& file) { As<T>(value).LoadFile(file); };
    } else {
        static_assert(std::is_class_v<T>, "A field of this type cannot be listed.");
        DescribeRecord<T>(info);
        if constexpr (requires { typename T::Key; }) {
            DescribeMap<T>(info);
        }
    }
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    // Built once and kept until the program ends, so pointers to it may be stored, as `Field`
    // does.
    static const TypeInfo info = [] {
        TypeInfo described{.Id = &typeid(T)};
        if constexpr (std::is_copy_assignable_v<T>) {
            described.Assign = [](void* to, const void* from) { Detail::As<T>(to) = *static_cast<const T*>(from); };
        }
        // The null pointer only selects the overload and is never read.
        Detail::Describe(described, static_cast<T*>(nullptr));
        return described;
    }();
    return info;
}

} // namespace Engine
