// Feeds four arbitrary byte strings, as the texts of the Slayer window's fields, through the
// field conversion and the rating, and checks what must hold whatever the user typed.

#include "fieldconversion.h"
#include "slayerrating.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

void check(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", property);
        std::abort();
    }
}

const std::string rankPrefix = "Your rank is: ";
const std::string exceedText = "Player score cannot exceed max score.";

// Every message the rating has, as caption and text.
const std::set<std::pair<std::string, std::string>> &ownMessages()
{
    static const auto messages = [] {
        std::set<std::pair<std::string, std::string>> all;
        for (const std::string_view title : rankTitles)
            all.insert({"Your rank", rankPrefix + std::string(title)});
        for (const char *low : {"Level -1 Noob", "Level -2 Kitten", "Level -3 Worse Than Noob",
                 "Too bad to calculate"})
            all.insert({"Your rank", rankPrefix + low});
        for (const char *warning : {"Player score cannot exceed max score.",
                 "Max score cannot be 0.", "The numbers are too large to rate."})
            all.insert({"Warning", warning});
        return all;
    }();
    return messages;
}

bool fitsInt16(long value)
{
    return value >= -32768 && value <= 32767;
}

// The outcome worked out a second way: exact integers for the steps, and the processor's own
// round-half-to-even for the tenfold ratio. Either a level or the failure's message.
struct Reference
{
    std::optional<long> level;
    std::string failure;
};

Reference reference(const SlayerScores &s)
{
    const long shortfall = long(s.kills) - s.playerScore;
    const long lessShortfall = s.playerScore - shortfall;
    const long net = lessShortfall - s.deaths;
    if (!fitsInt16(shortfall) || !fitsInt16(lessShortfall) || !fitsInt16(net))
        return {std::nullopt, "The numbers are too large to rate."};
    if (s.maxScore == 0)
        return {std::nullopt, "Max score cannot be 0."};
    const double level = std::nearbyint(double(net) / double(s.maxScore) * 10.0);
    if (!(level >= -32768 && level <= 32767))
        return {std::nullopt, "The numbers are too large to rate."};
    return {long(level), {}};
}

std::string referenceText(long level)
{
    if (level >= 1)
        return rankPrefix + std::string(rankTitles[level - 1]);
    switch (level) {
    case 0:
        return rankPrefix + std::string(rankTitles[0]);
    case -1:
        return rankPrefix + "Level -1 Noob";
    case -2:
        return rankPrefix + "Level -2 Kitten";
    case -3:
        return rankPrefix + "Level -3 Worse Than Noob";
    default:
        return rankPrefix + "Too bad to calculate";
    }
}

// An accepted text is a plain decimal number, and its value lies within half of what strtod
// reads in it.
void checkConversion(const std::string &text)
{
    const auto value = convertField(text);
    if (!value)
        return;
    check(text.find_first_not_of(" \t+-.0123456789") == std::string::npos,
        "an accepted text holds only spaces, a sign, digits and a point");
    char *end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    check(std::fabs(read - *value) <= 0.5 + 1e-9, "a converted value is the nearest whole number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::fesetround(FE_TONEAREST);
    FuzzedDataProvider provider(data, size);
    const std::string player = provider.ConsumeRandomLengthString(40);
    const std::string max = provider.ConsumeRandomLengthString(40);
    const std::string kills = provider.ConsumeRandomLengthString(40);
    const std::string deaths = provider.ConsumeRandomLengthString(40);
    for (const std::string *text : {&player, &max, &kills, &deaths})
        checkConversion(*text);

    const auto converted = convertFields({player, max, kills, deaths});
    if (const auto *bad = std::get_if<SlayerField>(&converted)) {
        const std::string *inReadingOrder[] = {&kills, &max, &deaths, &player};
        int first = 0;
        while (convertField(*inReadingOrder[first]))
            ++first;
        check(int(*bad) == first, "the first field that does not convert is the one reported");
        return 0;
    }

    const SlayerScores scores = std::get<SlayerScores>(converted);
    const RankOutcome outcome = rateSlayer(scores);
    const bool exceeds = scores.maxScore < scores.playerScore;
    const Reference expected = reference(scores);

    if (outcome)
        check(ownMessages().count({std::string(outcome->caption), std::string(outcome->text)}) == 1,
            "every message is one of the program's own");
    if (exceeds) {
        check(outcome && outcome->text == exceedText,
            "a player score above the max score gets the exceed warning");
    } else if (!expected.level) {
        check(outcome && outcome->caption == "Warning" && outcome->text == expected.failure,
            "numbers without a 16-bit level get the warning that says why");
    } else if (*expected.level > 10) {
        check(!outcome, "a level above 10 shows nothing");
    } else {
        check(outcome && outcome->caption == "Your rank"
                && outcome->text == referenceText(*expected.level),
            "a level of 10 or less gets that level's rank message");
    }
    return 0;
}
