// The best of several runs of each of a few things, run by turns: the machine's speed drifts
// over seconds, and taking turns lets a slow spell slow them all alike.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "bench_clock.h"

inline std::vector<double> BestSecondsByTurns(int runs, std::initializer_list<std::function<void()>> things)
{
    std::vector<double> best(things.size(), 1e30);
    for (int i = 0; i < runs; ++i) {
        size_t at = 0;
        for (const std::function<void()>& thing : things) {
            double start = SecondsNow();
            thing();
            best[at] = std::min(best[at], SecondsNow() - start);
            ++at;
        }
    }
    return best;
}
