/*
 * Works out which parts of the output differ between two frames. Item hashes are paired with boxes
 * as marks, changed_boxes walks two mark lists in step and collects the boxes of items without a
 * partner, and merge_boxes turns those into a short list of boxes that do not overlap. Nothing is
 * kept between calls. The order of the marks matters, because items that swap places can change
 * the picture even when their content is the same.
 */
#include "platform/common/damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <variant>

namespace damage {

Box unite(const Box& a, const Box& b) {
    // An empty box must not take part: a default one sits at 0,0 and would stretch the union to
    // the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

namespace {

// Bytes are xored in one by one with a multiplication after each, so their order counts. Fields
// are added singly, which keeps a command's padding bytes out of the hash.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    void add(const rt::Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
    }
};

// How far ahead the matching looks for an item that was inserted or removed.
constexpr std::size_t look_ahead = 8;

} // namespace

uint64_t item_hash(const rt::DrawItem& item) {
    Hasher h;
    h.add(item.pass);
    // The variant's index goes in so that two kinds of command with equal field values still hash
    // differently.
    h.add(item.cmd.index());
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, rt::RectCmd>) {
                h.add(c.x1), h.add(c.y1), h.add(c.x2), h.add(c.y2), h.add(c.color), h.add(c.alpha);
            } else if constexpr (std::is_same_v<T, rt::GradientCmd>) {
                h.add(c.x1), h.add(c.y1), h.add(c.x2), h.add(c.y2);
                h.add(c.c1), h.add(c.c2), h.add(c.c3), h.add(c.c4), h.add(c.alpha);
            } else if constexpr (std::is_same_v<T, rt::LineCmd>) {
                h.add(c.x1), h.add(c.y1), h.add(c.x2), h.add(c.y2), h.add(c.width), h.add(c.color), h.add(c.alpha);
            } else if constexpr (std::is_same_v<T, rt::SpriteCmd>) {
                h.add(c.sprite), h.add(c.frame), h.add(c.x), h.add(c.y), h.add(c.xscale), h.add(c.yscale);
                h.add(c.rotation), h.add(c.tint), h.add(c.alpha);
            } else {
                h.add(c.font), h.add(c.x), h.add(c.y), h.add(c.xscale), h.add(c.yscale), h.add(c.rotation);
                h.add(c.halign), h.add(c.valign), h.add(c.color), h.add(c.alpha);
                h.add(c.text.size());
                h.bytes(c.text.data(), c.text.size());
            }
        },
        item.cmd);
    return h.h;
}

// An example: before is A B C and now is A X B C. A matches, then X is not found ahead in before
// while B is found one step ahead in now, so only X's box is reported and B and C match again.
std::vector<Box> changed_boxes(const std::vector<Mark>& before, const std::vector<Mark>& now) {
    std::vector<Box> out;
    std::size_t i = 0, j = 0;
    // Gives the distance to the next equal mark, from 1 to look_ahead, or 0 for none. Zero is free
    // for that meaning because the marks at the current positions are already known to differ.
    auto find = [](const std::vector<Mark>& in, std::size_t from, const Mark& m) -> std::size_t {
        for (std::size_t d = 1; d <= look_ahead && from + d < in.size(); ++d)
            if (in[from + d] == m) return d;
        return 0;
    };
    while (i < before.size() && j < now.size()) {
        if (before[i] == now[j]) {
            ++i, ++j;
            continue;
        }
        const std::size_t removed = find(before, i, now[j]); // before[i .. i+removed) are gone
        const std::size_t added = find(now, j, before[i]);   // now[j .. j+added) are new
        // The shorter skip wins and a tie counts as a removal. The loops need no bounds check,
        // since find has already shown that an equal mark lies ahead.
        if (removed && (!added || removed <= added)) {
            for (; before[i] != now[j]; ++i) out.push_back(before[i].box);
        } else if (added) {
            for (; now[j] != before[i]; ++j) out.push_back(now[j].box);
        } else {
            // Neither mark turns up nearby, so the item counts as replaced: the old box has to be
            // repainted to erase it, the new one to show it.
            out.push_back(before[i++].box);
            out.push_back(now[j++].box);
        }
    }
    // One list has run out by now, so at most one of these two loops does anything.
    for (; i < before.size(); ++i) out.push_back(before[i].box);
    for (; j < now.size(); ++j) out.push_back(now[j].box);
    return out;
}

std::vector<Box> merge_boxes(std::vector<Box> boxes, const Box& bounds, std::size_t limit) {
    for (Box& b : boxes) {
        // A box wholly outside the bounds comes out inverted here, which empty() recognises, and
        // it is dropped just below.
        b.x0 = std::max(b.x0, bounds.x0), b.y0 = std::max(b.y0, bounds.y0);
        b.x1 = std::min(b.x1, bounds.x1), b.y1 = std::min(b.y1, bounds.y1);
    }
    std::erase_if(boxes, [](const Box& b) { return b.empty(); });
    // With a limit of 0 a single remaining box would still be too many, and the pair search would
    // then index a second box that does not exist.
    limit = std::max<std::size_t>(limit, 1);
    // Overlapping boxes are joined first, so no pixel is painted twice.
    for (bool joined = true; joined;) {
        joined = false;
        // The scan starts over after a join, because the larger box may now meet one already
        // passed. Each join removes a box, so the loop ends. Boxes that only share an edge do not
        // meet.
        for (std::size_t a = 0; a < boxes.size() && !joined; ++a)
            for (std::size_t b = a + 1; b < boxes.size() && !joined; ++b)
                if (boxes[a].meets(boxes[b])) {
                    boxes[a] = unite(boxes[a], boxes[b]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                }
        if (!joined && boxes.size() > limit) {
            std::size_t best_a = 0, best_b = 1;
            long long best = std::numeric_limits<long long>::max();
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                    // This is the area the union adds beyond the pair. Two 10 x 10 boxes at x 0
                    // and x 20 unite to 30 x 10, so the cost is 300 - 200 = 100. The chosen union
                    // may overlap a third box, hence another round.
                    const long long grow = unite(boxes[a], boxes[b]).area() - boxes[a].area() - boxes[b].area();
                    if (grow < best) best = grow, best_a = a, best_b = b;
                }
            boxes[best_a] = unite(boxes[best_a], boxes[best_b]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best_b));
            joined = true;
        }
    }
    return boxes;
}

} // namespace damage
