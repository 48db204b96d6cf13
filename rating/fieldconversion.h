#pragma once

// Turns the texts of the Slayer window's fields into the whole numbers the rating takes, in the
// order the window reads them. Plain decimal only, the same in every locale: an optional sign,
// digits, an optional point and fraction, with spaces around. A fraction is rounded half to even,
// exactly on the digits as typed.

#include "slayerrating.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Empty where the text is no such number or its rounded value lies outside -32768 to 32767.
std::optional<std::int16_t> convertField(std::string_view text);

// The warning for a field that convertField refused, naming the field by its label.
std::string fieldWarning(std::string_view label);

struct SlayerFieldTexts
{
    std::string_view playerScore;
    std::string_view maxScore;
    std::string_view kills;
    std::string_view deaths;
};

// The fields in the order in which they are read, and so the first bad one is reported.
enum class SlayerField { Kills, MaxScore, Deaths, PlayerScore };

// The four numbers for the rating, or the first field that does not convert.
std::variant<SlayerScores, SlayerField> convertFields(const SlayerFieldTexts &texts);
