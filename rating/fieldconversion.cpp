#include "fieldconversion.h"

#include <algorithm>
#include <limits>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::int16_t> convertField(std::string_view text)
{
    using Limits = std::numeric_limits<std::int16_t>;

    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    // Capped just past the range, so that no number of digits can overflow the sum.
    constexpr long cap = long(Limits::max()) + 2;
    long magnitude = 0;
    for (const char digit : whole)
        magnitude = std::min(magnitude * 10 + (digit - '0'), cap);

    // Decided on the digits, not on a double: 12.50000000000000000001 is past the half.
    if (!fraction.empty()) {
        const bool half = fraction.front() == '5'
            && fraction.find_first_not_of('0', 1) == std::string_view::npos;
        const bool pastHalf = fraction.front() > '5' || (fraction.front() == '5' && !half);
        if (pastHalf || (half && magnitude % 2 == 1))
            ++magnitude;
    }

    const long value = negative ? -magnitude : magnitude;
    if (value < Limits::min() || value > Limits::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::variant<SlayerScores, SlayerField> convertFields(const SlayerFieldTexts &texts)
{
    const struct
    {
        SlayerField field;
        std::string_view text;
        std::int16_t SlayerScores::*score;
    } inReadingOrder[] = {
        {SlayerField::Kills, texts.kills, &SlayerScores::kills},
        {SlayerField::MaxScore, texts.maxScore, &SlayerScores::maxScore},
        {SlayerField::Deaths, texts.deaths, &SlayerScores::deaths},
        {SlayerField::PlayerScore, texts.playerScore, &SlayerScores::playerScore},
    };

    SlayerScores scores;
    for (const auto &entry : inReadingOrder) {
        const auto value = convertField(entry.text);
        if (!value)
            return entry.field;
        scores.*entry.score = *value;
    }
    return scores;
}

std::string fieldWarning(std::string_view label)
{
    // No-break spaces keep the range on one line where the message box wraps the text.
    return std::string(label).append(
        " must be a number from -32768\u00A0to\u00A032767, such as 22 or 12.5.");
}
