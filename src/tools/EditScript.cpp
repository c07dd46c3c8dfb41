#include "tools/EditScript.h"

#include <cstdlib>

namespace tolva {

namespace {

// Step d keeps the d + 1 diagonals -d, -d + 2, ..., d (only those of its parity can be reached),
// one after the other: step d starts at d (d + 1) / 2, and diagonal k is its entry (k + d) / 2.
int64_t traceOffset(int64_t d)
{
    return d * (d + 1) / 2;
}

int64_t traceBytes(int64_t d)
{
    return traceOffset(d + 1) * int64_t(sizeof(int32_t));
}

// Whether the furthest path on diagonal k of step d continues from diagonal k + 1 (an insertion)
// rather than from k - 1 (a deletion). `previous` is step d - 1.
bool comesFromAbove(const int32_t* previous, int d, int k)
{
    if (k == -d)
        return true;
    if (k == d)
        return false;
    return previous[(k - 1 + d - 1) / 2] < previous[(k + 1 + d - 1) / 2];
}

EditScript traceBack(const std::vector<int32_t>& trace, int lastStep, int n, int m)
{
    EditScript script;
    script.removed.assign(size_t(n), false);
    script.inserted.assign(size_t(m), false);
    script.length = lastStep;
    int x = n;
    int y = m;
    for (int d = lastStep; d > 0; --d) {
        const int k = x - y;
        const int32_t* previous = trace.data() + traceOffset(d - 1);
        const bool insertion = comesFromAbove(previous, d, k);
        const int fromK = insertion ? k + 1 : k - 1;
        const int fromX = previous[(fromK + d - 1) / 2];
        const int fromY = fromX - fromK;
        if (insertion) {
            if (fromY >= 0 && fromY < m)
                script.inserted[size_t(fromY)] = true;
        } else if (fromX >= 0 && fromX < n) {
            script.removed[size_t(fromX)] = true;
        }
        x = fromX;
        y = fromY;
    }
    return script;
}

}  // namespace

std::optional<EditScript> shortestEditScript(std::span<const int> from, std::span<const int> to,
                                             const EditScriptLimits& limits, const std::atomic<bool>* cancel)
{
    const int n = int(from.size());
    const int m = int(to.size());
    // No script is shorter than the difference in length: a search bound to fail is not started.
    const int atLeast = std::abs(n - m);
    if (atLeast > limits.maxEditDistance || traceBytes(atLeast) > limits.maxTraceBytes)
        return std::nullopt;

    std::vector<int32_t> trace;
    for (int d = 0;; ++d) {
        if (d > limits.maxEditDistance || traceBytes(d) > limits.maxTraceBytes)
            return std::nullopt;
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
        trace.resize(size_t(traceOffset(d + 1)));
        int32_t* current = trace.data() + traceOffset(d);
        const int32_t* previous = d > 0 ? trace.data() + traceOffset(d - 1) : nullptr;
        for (int k = -d; k <= d; k += 2) {
            int x = 0;
            if (d > 0) {
                x = comesFromAbove(previous, d, k) ? previous[(k + 1 + d - 1) / 2] : previous[(k - 1 + d - 1) / 2] + 1;
            }
            int y = x - k;
            while (x < n && y < m && from[size_t(x)] == to[size_t(y)]) {
                ++x;
                ++y;
            }
            current[(k + d) / 2] = x;
            if (x >= n && y >= m)
                return traceBack(trace, d, n, m);
        }
    }
}

}  // namespace tolva
