#include "slayerrating.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <variant>

namespace {

using Int16Limits = std::numeric_limits<std::int16_t>;

enum class Failure { ZeroMaxScore, OutOfRange };

// The level, or why the numbers have none.
using Level = std::variant<std::int16_t, Failure>;

// The rule works in signed 16-bit numbers; a step whose exact result leaves that range fails
// rather than wrap, so that no rank is ever computed from a wrapped value.
std::optional<std::int16_t> narrow(int value)
{
    if (value < Int16Limits::min() || value > Int16Limits::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// Ties go to the even neighbour; std::round alone would send them away from zero.
std::optional<std::int16_t> roundHalfToEven(double value)
{
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0);
    if (!(rounded >= Int16Limits::min() && rounded <= Int16Limits::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

Level rankLevel(const SlayerScores &s)
{
    const auto shortfall = narrow(s.kills - s.playerScore);
    const auto lessShortfall = shortfall ? narrow(s.playerScore - *shortfall) : std::nullopt;
    const auto net = lessShortfall ? narrow(*lessShortfall - s.deaths) : std::nullopt;
    if (!net)
        return Failure::OutOfRange;
    if (s.maxScore == 0)
        return Failure::ZeroMaxScore;
    const double quotient = double(*net) / double(s.maxScore);
    const auto level = roundHalfToEven(quotient * 10.0);
    if (!level)
        return Failure::OutOfRange;
    return *level;
}

// The prefix and a title, joined once for the program's lifetime.
std::string_view rankText(std::int16_t level)
{
    static const auto texts = [] {
        std::array<std::string, rankTitles.size()> joined;
        for (std::size_t i = 0; i < rankTitles.size(); ++i)
            joined[i] = std::string(rankPrefix).append(rankTitles[i]);
        return joined;
    }();
    return texts[std::size_t(level - 1)];
}

Message failureMessage(Failure failure)
{
    return {failure == Failure::ZeroMaxScore ? "Max score cannot be 0."
                                             : "The numbers are too large to rate.",
        warningCaption};
}

} // namespace

RankOutcome rateSlayer(const SlayerScores &scores)
{
    const Level level = rankLevel(scores);

    // Checked on the entered scores alone, and before any failure of the level: the level is never
    // reported for these scores, so the warning that tells the user what to correct comes first.
    if (scores.maxScore < scores.playerScore)
        return Message {"Player score cannot exceed max score.", warningCaption};

    if (const auto *failure = std::get_if<Failure>(&level))
        return failureMessage(*failure);

    const std::int16_t value = std::get<std::int16_t>(level);
    if (value > 10)
        return std::nullopt;
    if (value >= 1)
        return Message {rankText(value), rankCaption};
    switch (value) {
    case 0:
        return Message {rankText(1), rankCaption};
    case -1:
        return Message {"Your rank is: Level -1 Noob", rankCaption};
    case -2:
        return Message {"Your rank is: Level -2 Kitten", rankCaption};
    case -3:
        return Message {"Your rank is: Level -3 Worse Than Noob", rankCaption};
    default:
        return Message {"Your rank is: Too bad to calculate", rankCaption};
    }
}
