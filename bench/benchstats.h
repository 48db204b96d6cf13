#pragma once

// What the X11 and the Wayland benchmark share: their clock, a process's peak memory, the median
// with the 10th and 90th percentiles of a run of measurements, as both print them, and the ratio
// of two programs' starts taken in pairs.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// Kestrine and the floor start in pairs, one right after the other, the first of each pair taking
// turns. A pair meets one state of a shared machine, so the median of the pairs' ratios keeps
// what the load does to both out of the figure, where the ratio of the two medians does not
// (seen here: 1.05 to 1.24 for one build over three runs of 30 starts each).
inline double pairedRatio(const std::vector<double> &kestrine, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(kestrine.size(), floor.size()); ++i)
        ratios.push_back(kestrine[i] / floor[i]);
    return median(ratios);
}

// Whether Kestrine starts first in the given pair.
inline bool kestrineFirst(int pair)
{
    return pair % 2 == 0;
}
