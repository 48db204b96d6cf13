#pragma once

// What the X11 and the Wayland benchmark share: their clock, a process's peak memory, the median
// with the 10th and 90th percentiles of a run of measurements, as both print them, and the order
// in which they start Kestrine, the same window in plain Qt and the one-label floor, with the
// ratios of Kestrine's figures to the others' by which they are judged.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ratio>
#include <string>
#include <sys/types.h>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The most memory the process has held so far, in KiB; -1 where it cannot be read.
inline long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Summary
{
    double median;
    double low;
    double high;
};

inline Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[size_t(std::lround(q * double(values.size() - 1)))];
    };
    return {at(0.5), at(0.1), at(0.9)};
}

inline double median(const std::vector<double> &values)
{
    return summarise(values).median;
}

inline void report(const char *what, const char *unit, const std::vector<double> &values)
{
    const Summary s = summarise(values);
    std::printf("  %-34s median %8.1f %s   (10%%-90%%: %.1f-%.1f, %zu runs)\n", what, s.median,
        unit, s.low, s.high, values.size());
}

// The three programs that each round starts, in the order of the benchmarks' arguments and of a
// Measure's values.
enum class Program { Kestrine, PlainQt, Floor };

constexpr std::array<const char *, 3> programNames {
    "Kestrine, main window", "plain Qt, the same window", "floor, one QLabel"};

// One quantity measured of each program, its values in the order of the rounds.
using Measure = std::array<std::vector<double>, programNames.size()>;

inline std::vector<double> &of(Measure &measure, Program program)
{
    return measure[size_t(program)];
}

inline const std::vector<double> &of(const Measure &measure, Program program)
{
    return measure[size_t(program)];
}

// Each round starts the three programs one right after the other, so that they meet one state of
// the machine. The rounds take the three rotations of one order, then the three of its reverse:
// Kestrine and the plain-Qt window take turns in coming first, and over six rounds every two
// programs are each first as often as the other and every program takes every place alike.
// Rounds of three rather than pairs with the floor's starts elsewhere: the floor's ratios then
// come from the same states of the machine as the budget's.
inline std::array<Program, 3> startOrder(int round)
{
    using enum Program;
    static constexpr std::array<std::array<Program, 3>, 6> orders {{
        {Kestrine, PlainQt, Floor},
        {PlainQt, Floor, Kestrine},
        {Floor, Kestrine, PlainQt},
        {PlainQt, Kestrine, Floor},
        {Kestrine, Floor, PlainQt},
        {Floor, PlainQt, Kestrine},
    }};
    return orders[size_t(round) % orders.size()];
}

// The median of the rounds' ratios of two programs. A round meets one state of a shared machine,
// so this keeps what the load does to both out of the figure, where the ratio of the two medians
// does not (seen here: 1.05 to 1.24 for one build over three runs of 30 starts each).
inline double pairedRatio(const Measure &measure, Program program, Program against)
{
    const std::vector<double> &values = of(measure, program);
    const std::vector<double> &others = of(measure, against);
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(values.size(), others.size()); ++i)
        ratios.push_back(values[i] / others[i]);
    return median(ratios);
}

inline const char *verdict(bool under)
{
    return under ? "under" : "over";
}

// Prints the three programs' values, then Kestrine's against the plain-Qt window's and the
// budget, and beside it the floor's: what the window's content costs plain Qt, and Kestrine.
inline void judge(const char *unit, const Measure &measure, double budget)
{
    using enum Program;
    for (size_t program = 0; program < programNames.size(); ++program)
        report(programNames[program], unit, measure[program]);
    const double ratio = pairedRatio(measure, Kestrine, PlainQt);
    std::printf("  Kestrine / plain Qt: %.3f, the median of the rounds' ratios (budget %.2f: %s);"
                " the medians' ratio %.3f\n",
        ratio, budget, verdict(ratio <= budget),
        median(of(measure, Kestrine)) / median(of(measure, PlainQt)));
    std::printf("  against the floor, for the window's content: plain Qt %.3f, Kestrine %.3f"
                " (medians of the rounds' ratios)\n",
        pairedRatio(measure, PlainQt, Floor), pairedRatio(measure, Kestrine, Floor));
}

// One line of the three programs' medians, for what is shown but not judged.
inline void printMedians(const char *what, const char *unit, const Measure &measure)
{
    using enum Program;
    std::printf("  %s: Kestrine %.1f %s, plain Qt %.1f %s, floor %.1f %s (medians)\n", what,
        median(of(measure, Kestrine)), unit, median(of(measure, PlainQt)), unit,
        median(of(measure, Floor)), unit);
}
