/*
 * Turns the words of content into numbers, vectors and rotations, and throws when they do not fit.
 * Every number passes through `ParseWhole`, and the three vector overloads share `ParseVector`.
 */
#include "engine/core/words.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

template <class Number>
Number ParseWhole(std::string_view word, std::string_view expected) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses leftovers such as "1.5x". `from_chars` accepts "inf" and "nan", so
    // these need a check of their own.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("expected {}, found '{}'", expected, word));
    }
    return value;
}

template <class Vector>
void ParseVector(Words words, Vector& value) {
    constexpr size_t kSize = Vector::length();
    // This also refuses an empty list, which would make the remainder below divide by zero.
    if (words.size() != 1 && words.size() != kSize) {
        throw std::invalid_argument(fmt::format("expected {} numbers, found {}", kSize, words.size()));
    }
    for (size_t axis = 0; axis < kSize; ++axis) {
        // With one word the remainder is 0 for each axis; with a full list it is the axis itself.
        value[static_cast<int>(axis)] = ParseFloat(words[axis % words.size()]);
    }
}

} // namespace

double ParseNumber(std::string_view word) {
    return ParseWhole<double>(word, "a number");
}

float ParseFloat(std::string_view word) {
    return ParseWhole<float>(word, "a number");
}

int ParseInteger(std::string_view word) {
    return ParseWhole<int>(word, "a whole number");
}

void Parse(Words words, Vec2& value) {
    ParseVector(words, value);
}

void Parse(Words words, Vec3& value) {
    ParseVector(words, value);
}

void Parse(Words words, Vec4& value) {
    ParseVector(words, value);
}

void Parse(Words words, Quat& value) {
    if (words.size() != 3) {
        throw std::invalid_argument("expected three angles, [x, y, z]");
    }
    value = FromEuler({ParseFloat(words[0]), ParseFloat(words[1]), ParseFloat(words[2])});
}

} // namespace Engine
