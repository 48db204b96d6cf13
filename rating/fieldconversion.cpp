#include "fieldconversion.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// One pass over the text, since Rank Me converts four fields each time.
std::optional<std::int16_t> convertField(std::string_view text)
{
    using Limits = std::numeric_limits<std::int16_t>;

    std::size_t at = 0;
    std::size_t end = text.size();
    while (at < end && isSpace(text[at]))
        ++at;
    while (end > at && isSpace(text[end - 1]))
        --end;

    bool negative = false;
    if (at < end && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }

    // Capped just past the range, so that no number of digits can overflow the sum.
    constexpr long cap = long(Limits::max()) + 2;
    long magnitude = 0;
    bool anyDigit = false;
    for (; at < end && isDigit(text[at]); ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), cap);
        anyDigit = true;
    }

    // Rounded on the digits, not on a double: 12.50000000000000000001 is past the half.
    int firstDecimal = 0;
    bool restNonZero = false;
    if (at < end && text[at] == '.') {
        ++at;
        if (at < end && isDigit(text[at])) {
            firstDecimal = text[at] - '0';
            anyDigit = true;
            ++at;
        }
        for (; at < end && isDigit(text[at]); ++at)
            restNonZero = restNonZero || text[at] != '0';
    }
    if (at != end || !anyDigit)
        return std::nullopt;

    const bool pastHalf = firstDecimal > 5 || (firstDecimal == 5 && restNonZero);
    const bool half = firstDecimal == 5 && !restNonZero;
    if (pastHalf || (half && magnitude % 2 == 1))
        ++magnitude;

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
