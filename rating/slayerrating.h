#pragma once

// The Slayer rating rule: four numbers read off one match's post-game report go in, the one
// message the user should see comes out, or nothing. It owns no window and keeps no state, so
// the same four numbers always give the same outcome.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

struct SlayerScores
{
    std::int16_t playerScore = 0;
    std::int16_t maxScore = 0;
    std::int16_t kills = 0;
    std::int16_t deaths = 0;
};

// The texts live in static storage for as long as the program runs, so that rating allocates
// nothing.
struct Message
{
    std::string_view text;
    std::string_view caption;

    bool operator==(const Message &) const = default;
};

// Empty where the rule has nothing to say (a level above 10).
using RankOutcome = std::optional<Message>;

// Every rank message opens with it, the title following.
inline constexpr std::string_view rankPrefix = "Your rank is: ";
inline constexpr std::string_view rankCaption = "Your rank";
inline constexpr std::string_view warningCaption = "Warning";

// Indexed by level - 1. Level 2's lower-case first letter is how the title has always read.
inline constexpr std::array<std::string_view, 10> rankTitles = {
    "Level 1 Grunt",
    "level 2 Marine",
    "Level 3 Jackal",
    "Level 4 Sarge",
    "Level 5 Elite",
    "Level 6 Capt. Keys",
    "Level 7 Hunter",
    "Level 8 Cortana",
    "Level 9 Platinum Elite",
    "Level 10 Spartan II",
};

RankOutcome rateSlayer(const SlayerScores &scores);
