#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolva {

// The shortest edit script that turns one sequence of symbols into another, found with Myers'
// greedy O(ND) difference algorithm in its basic forward form: for d = 0, 1, ... and each diagonal
// k from -d to d, the furthest path on k continues from diagonal k + 1 (an insertion) when k = -d,
// or when k != d and the path on k - 1 reaches less far than the one on k + 1; otherwise from
// k - 1 (a deletion). So where a deletion and an insertion tie, the deletion comes first. No moves
// are inferred.
struct EditScript {
    std::vector<bool> removed;   // per symbol of the first sequence
    std::vector<bool> inserted;  // per symbol of the second sequence
    int length = 0;              // deletions and insertions together
};

// The search keeps the furthest x of every diagonal for every d, so that the path can be traced
// back: its time grows with (n + m) * D and its memory with D * D. Two long texts that have little
// in common would take minutes and gigabytes; past these limits the search gives up instead.
struct EditScriptLimits {
    int maxEditDistance = 20000;
    int64_t maxTraceBytes = int64_t(256) << 20;
};

// None when the script would be longer than the limits allow, or when `cancel` became true while
// the search ran (it is checked between steps).
std::optional<EditScript> shortestEditScript(std::span<const int> from, std::span<const int> to,
                                             const EditScriptLimits& limits = {},
                                             const std::atomic<bool>* cancel = nullptr);

}  // namespace tolva
