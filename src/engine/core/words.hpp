#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// A small value as content writes it: one word, or a flat list such as `[0, 1.5, 0]`. A type is read this way when
/// an overload of `Parse` is declared beside it. Every overload throws `std::invalid_argument` saying what it expected.
using Words = std::span<const std::string>;

double ParseNumber(std::string_view word);
float ParseFloat(std::string_view word);
int ParseInteger(std::string_view word);

/// One number stands for the same on every axis.
void Parse(Words words, Vec2& value);
void Parse(Words words, Vec3& value);
void Parse(Words words, Vec4& value);

/// Euler angles in degrees.
void Parse(Words words, Quat& value);

} // namespace Engine
