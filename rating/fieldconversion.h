#pragma once

// Turns the text of one entry field into the whole number the rating takes. Plain decimal only,
// the same in every locale: an optional sign, digits, an optional point and fraction, with spaces
// around. A fraction is rounded half to even, exactly on the digits as typed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Empty where the text is no such number or its rounded value lies outside -32768 to 32767.
std::optional<std::int16_t> convertField(std::string_view text);

// The warning for a field that convertField refused, naming the field by its label.
std::string fieldWarning(std::string_view label);
