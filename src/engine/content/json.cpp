/*
 * Writes and reads JSON by walking a TypeInfo beside the value it describes, with a JSON library
 * doing the text. ToJson and FromJson mirror each other: scalars are converted directly, while
 * lists, maps and records recurse through their elements or fields. The hooks of a record frame
 * that walk, OnSaving before its fields are read and OnLoaded after they are filled. Numbers are
 * checked against the range of their target before they are stored.
 */
#include "engine/content/json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;
using Kind = TypeInfo::Kind;

std::string Dump(const Json& json) {
    // An indent of -1 keeps the text on one line, and the replace handler puts a substitute
    // character for invalid UTF-8 where the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// JSON has no word for these, and a file with a null in their place could not be read back.
double Finite(double number) {
    if (!std::isfinite(number)) {
        throw std::range_error("a number that is not finite cannot be written as JSON");
    }
    return number;
}

Json ToJson(void* value, const TypeInfo& type) {
    switch (type.Type) {
    case Kind::Bool: return *static_cast<bool*>(value);
    case Kind::Int:
    case Kind::Enum: {
        int number = 0;
        // Copies sizeof(int) bytes, so an enumeration described by a TypeInfo must be as wide as
        // an int.
        std::memcpy(&number, value, sizeof number);
        return number;
    }
    case Kind::Float: // By way of its shortest text, or 0.1 would be written as 0.10000000149011612.
        return Finite(ParseNumber(fmt::format("{}", *static_cast<float*>(value))));
    case Kind::Double: return Finite(*static_cast<double*>(value));
    case Kind::String: return *static_cast<std::string*>(value);
    case Kind::List: {
        Json list = Json::array();
        for (size_t index = 0; index < type.Size(value); ++index) {
            list.push_back(ToJson(type.At(value, index), type.Element()));
        }
        return list;
    }
    case Kind::Map:
    case Kind::Record: {
        // Comes before FieldsOf, so that whatever the hook updates in the record is what gets
        // written. This is also why the value is not const.
        if (type.OnSaving) {
            type.OnSaving(value);
        }
        Json record = Json::object();
        for (const Field& field : type.FieldsOf(value)) {
            record[std::string{field.Name}] = ToJson(field.Address, *field.Type);
        }
        return record;
    }
    default: throw std::logic_error(TypeName(*type.Id) + " cannot be written as JSON.");
    }
}

// Compares as doubles, which hold every int exactly: 2147483647 fits an int and 2147483648 does
// not. It uses lowest() because min() of a floating type is its smallest positive value.
template <class Number>
bool Fits(const Json& json) {
    return json.is_number() && json.get<double>() >= std::numeric_limits<Number>::lowest() &&
           json.get<double>() <= std::numeric_limits<Number>::max();
}

/// The shortest text of the largest float, 3.4028235e+38, is a little larger than that float, and reads back as it.
/// Only a number that would round to infinity is too large.
std::optional<float> AsFloat(const Json& json) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Floats next to the largest one lie 2^104 apart, and the exponent here is 128 - 1 - 24 = 103,
    // half that step.
    const double halfStepAboveLargest =
        std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 1 - std::numeric_limits<float>::digits);
    // The comparison is strict because a number exactly half a step above would round to infinity.
    if (!json.is_number() || !(std::abs(json.get<double>()) < kLargest + halfStepAboveLargest)) {
        return std::nullopt;
    }
    // Clamped before the cast, since converting a double beyond the range of float is undefined.
    // So 3.4028235e+38 becomes the largest float.
    return static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
}

void FromJson(const Json& json, void* value, const TypeInfo& type, std::string_view name) {
    const auto require = [name](bool isRight, std::string_view expected) {
        if (!isRight) {
            throw std::invalid_argument(fmt::format("{} is not {}", name, expected));
        }
    };
    switch (type.Type) {
    case Kind::Bool:
        require(json.is_boolean(), "true or false");
        json.get_to(*static_cast<bool*>(value));
        break;
    case Kind::Int:
    case Kind::Enum: {
        // A number written as 2.0 is parsed as floating and refused here. The range is checked
        // before get<int>, which would narrow silently.
        require(json.is_number_integer() && Fits<int>(json), "a whole number");
        const int number = json.get<int>();
        std::memcpy(value, &number, sizeof number);
        break;
    }
    case Kind::Float: {
        const std::optional<float> number = AsFloat(json);
        require(number.has_value(), "a number");
        *static_cast<float*>(value) = *number;
        break;
    }
    case Kind::Double:
        require(Fits<double>(json), "a number");
        json.get_to(*static_cast<double*>(value));
        break;
    case Kind::String:
        require(json.is_string(), "a text");
        json.get_to(*static_cast<std::string*>(value));
        break;
    case Kind::List:
        require(json.is_array(), "a list");
        type.Reset(value, json.size());
        for (size_t index = 0; index < json.size(); ++index) {
            // Items pass on the name of their list, so a mistake in one is reported under the
            // list's name.
            FromJson(json[index], type.At(value, index), type.Element(), name);
        }
        break;
    case Kind::Map:
    case Kind::Record:
        require(json.is_object(), "an object");
        // Goes by the declared fields and not by the text, which is why missing members are left
        // alone and unknown ones go unnoticed.
        for (const Field& field : type.FieldsOf(value)) {
            if (const auto member = json.find(std::string{field.Name}); member != json.end()) {
                FromJson(*member, field.Address, *field.Type, field.Name);
            }
        }
        // Nested records have finished their own OnLoaded by now, so an outer record can rely on
        // them.
        if (type.OnLoaded) {
            type.OnLoaded(value);
        }
        break;
    default: throw std::logic_error(TypeName(*type.Id) + " cannot be read from JSON.");
    }
}

} // namespace

std::string WriteJson(void* record, const TypeInfo& type) {
    return Dump(ToJson(record, type));
}

void ReadJson(std::string_view text, void* record, const TypeInfo& type) {
    // Copying a value recurses, so a text of endless brackets is turned away before it can exhaust the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        constexpr int kDeepestNesting = 32;
        // Throws because returning false would merely drop the nested part and let the parse go
        // on.
        return depth <= kDeepestNesting ? true : throw std::invalid_argument("the text is nested too deeply");
    };
    FromJson(Json::parse(text, limitDepth), record, type, "the text");
}

std::string WriteJson(const OrderedMap<std::string, std::string>& members) {
    Json object = Json::object();
    for (const auto& [key, value] : members) {
        object[key] = value;
    }
    return Dump(object);
}

} // namespace Engine
