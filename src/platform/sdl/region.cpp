/*
 * Turns overlapping boxes into disjoint ones by sweeping horizontal bands from top to bottom. The
 * boxes {0,0,4,4} and {2,2,6,6} have edges at 0, 2, 4 and 6, and their bands span 0 to 4, 0 to 6
 * and 2 to 6, which gives three boxes.
 */
#include "platform/sdl/region.h"

#include <algorithm>
#include <utility>

namespace sdl {

std::vector<Box> disjoint_union(const std::vector<Box>& boxes, const Box& bounds) {
    std::vector<Box> in;
    std::vector<int> edges;
    for (const Box& b : boxes) {
        const Box c{std::max(b.x0, bounds.x0), std::max(b.y0, bounds.y0), std::min(b.x1, bounds.x1),
                    std::min(b.y1, bounds.y1)};
        if (c.empty()) continue;
        in.push_back(c);
        edges.push_back(c.y0);
        edges.push_back(c.y1);
    }
    // With a band cut at every edge, a box covers a band wholly or not at all.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Box> out;
    std::vector<std::size_t> open; // boxes of the band above, which the next band may extend
    std::vector<std::pair<int, int>> spans, above;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int y0 = edges[i], y1 = edges[i + 1];
        spans.clear();
        for (const Box& b : in)
            if (b.y0 <= y0 && b.y1 >= y1) spans.emplace_back(b.x0, b.x1);
        // Sorted by left edge, a span can only join the last merged one. Touching spans join too:
        // {0,4} and {4,9} become {0,9}.
        std::sort(spans.begin(), spans.end());
        std::size_t n = 0;
        for (const auto& s : spans) {
            if (n > 0 && s.first <= spans[n - 1].second) spans[n - 1].second = std::max(spans[n - 1].second, s.second);
            else spans[n++] = s;
        }
        spans.resize(n);
        // Open boxes share one bottom edge, so testing the first is enough. A band without spans
        // clears them, so nothing is extended across a gap.
        if (!spans.empty() && spans == above && !open.empty() && out[open.front()].y1 == y0) {
            for (std::size_t k : open) out[k].y1 = y1;
            continue;
        }
        open.clear();
        for (const auto& [x0, x1] : spans) {
            open.push_back(out.size());
            out.push_back({x0, y0, x1, y1});
        }
        above = spans;
    }
    return out;
}

} // namespace sdl
