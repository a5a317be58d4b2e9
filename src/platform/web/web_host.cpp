#include "platform/web/web_host.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "platform/web/js_bridge.h"
#include "runtime/runtime.h"

namespace web {

namespace {
// Cached text sizes before the cache is emptied (texts that change every frame).
constexpr std::size_t max_extents = 4096;
// Key under which a settings file lives in localStorage.
std::string storage_key(const std::string& name) { return "times-tables/" + name; }
} // namespace

void describe_assets(const rt::AssetTable& assets) {
    for (std::size_t i = 0; i < assets.fonts.size(); ++i)
        js_define_font(static_cast<int>(i), assets.fonts[i].file, assets.fonts[i].size);
    for (std::size_t i = 0; i < assets.sprites.size(); ++i) {
        const rt::SpriteDef& s = assets.sprites[i];
        js_define_sprite(static_cast<int>(i), static_cast<int>(s.frames.size()), s.width, s.height, s.xorig,
                         s.yorig);
        for (std::size_t f = 0; f < s.frames.size(); ++f)
            js_define_sprite_frame(static_cast<int>(i), static_cast<int>(f), s.frames[f]);
    }
}

WebHost::WebHost(const rt::AssetTable& assets, int canvas_width, int canvas_height)
    : assets_(assets), width_(canvas_width), height_(canvas_height), extents_(assets.fonts.size()),
      line_skip_(assets.fonts.size(), 0) {}

void WebHost::frame(rt::Runtime& rt) {
    const double start = js_now();
    rt.frame();
    draw(rt.draw_list());
    const double ms = js_now() - start;
    fps_real_ = ms > 0 ? 1000.0 / ms : 1000.0;
}

namespace {
// The run of lifted pictures the page can show on layers of their own: every
// item from the first lifted sprite to the last must be one, unturned and
// unmirrored (a layer is only moved); otherwise nothing is lifted ({0, 0}).
std::pair<std::size_t, std::size_t> lifted_run(const rt::DrawList& list) {
    const auto liftable = [](const rt::DrawItem& item) {
        const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd);
        return s && s->lifted && item.pass == rt::Pass::Scene && s->rotation == 0 && s->xscale > 0 &&
               s->yscale > 0;
    };
    const auto& items = list.items;
    std::size_t from = 0;
    while (from < items.size() && !liftable(items[from])) ++from;
    std::size_t to = from;
    while (to < items.size() && liftable(items[to])) ++to;
    for (std::size_t i = to; i < items.size(); ++i)
        if (const auto* s = std::get_if<rt::SpriteCmd>(&items[i].cmd); s && s->lifted) return {0, 0};
    return from < to ? std::pair{from, to} : std::pair<std::size_t, std::size_t>{0, 0};
}
} // namespace

// The canvas keeps its pixels: an unchanged frame is not drawn at all, a
// little change repaints only its boxes (every item meeting one, clipped to it).
// Lifted pictures (clouds) are left off the canvas: the page shows each on a
// layer of its own holding what the whole frame draws in its box, so only
// what the rest of the frame changed repaints the canvas.
void WebHost::draw(const rt::DrawList& list) {
    const auto measure = [this](rt::FontId f, std::string_view t) { return measure_text(f, t); };
    const auto [from, to] = lifted_run(list);
    const rt::DrawList* planned = &list;
    if (from < to) {
        rest_.canvas_width = list.canvas_width, rest_.canvas_height = list.canvas_height;
        rest_.gui_width = list.gui_width, rest_.gui_height = list.gui_height;
        rest_.items.assign(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(from));
        rest_.items.insert(rest_.items.end(), list.items.begin() + static_cast<std::ptrdiff_t>(to), list.items.end());
        planned = &rest_;
    }
    // A frame that starts or stops lifting paints the canvas whole.
    if ((from < to) != lifting_) repaint_.invalidate();
    lifting_ = from < to;
    const bool moved = lifted_changed(list, from, to);
    const damage::Repaint what = repaint_.plan(*planned, 1, assets_, measure);
    if (what == damage::Repaint::Nothing && !moved) return;
    encode_frame(list, encoded_);
    clips_.clear();
    item_boxes_.clear();
    if (what == damage::Repaint::Boxes)
        for (const damage::Box& b : repaint_.boxes()) clips_.insert(clips_.end(), {b.x0, b.y0, b.x1, b.y1});
    // Nothing to paint, only layers to move: one box that paints nothing.
    if (what == damage::Repaint::Nothing) clips_.insert(clips_.end(), {0, 0, 0, 0});
    // Boxes of every item, with the lifted ones among them: the page finds what meets a layer.
    if (what != damage::Repaint::All || lifting_) {
        const auto& marks = repaint_.marks();
        for (std::size_t i = 0, j = 0; i < list.items.size(); ++i) {
            const bool lifted = i >= from && i < to;
            const damage::Box b = lifted ? damage::item_box(list.items[i], damage::pass_scale(list, list.items[i], 1),
                                                            assets_, measure)
                                         : marks[j++].box;
            item_boxes_.insert(item_boxes_.end(), {b.x0, b.y0, b.x1, b.y1});
        }
    }
    js_render(encoded_, clips_, item_boxes_, static_cast<int>(from), static_cast<int>(to));
}

// Whether the lifted run differs from the last frame's (the page moves its layers then).
bool WebHost::lifted_changed(const rt::DrawList& list, std::size_t from, std::size_t to) {
    bool changed = to - from != lifted_hashes_.size();
    lifted_hashes_.resize(to - from);
    for (std::size_t i = from; i < to; ++i) {
        const uint64_t h = damage::item_hash(list.items[i]);
        changed = changed || lifted_hashes_[i - from] != h;
        lifted_hashes_[i - from] = h;
    }
    return changed;
}

rt::TextExtent WebHost::measure_text(rt::FontId font, std::string_view text) {
    if (font < 0 || static_cast<std::size_t>(font) >= assets_.fonts.size()) return {};
    const auto f = static_cast<std::size_t>(font);
    auto& known = extents_[f];
    if (auto it = known.find(text); it != known.end()) return it->second;
    if (line_skip_[f] <= 0) line_skip_[f] = js_line_skip(font);
    double widest = 0;
    int lines = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!line.empty()) widest = std::max(widest, js_text_width(font, line));
        if (nl == std::string_view::npos) break;
        ++lines;
        start = nl + 1;
    }
    const rt::TextExtent e{widest, lines * line_skip_[f]};
    if (++extent_count_ > max_extents) {
        for (auto& m : extents_) m.clear();
        extent_count_ = 1;
    }
    known.emplace(std::string(text), e);
    return e;
}

bool WebHost::load_sound_group(int group) {
    bool ok = true;
    for (std::size_t i = 0; i < assets_.sounds.size(); ++i) {
        const rt::SoundDef& s = assets_.sounds[i];
        if (s.group != group) continue;
        ok = js_audio_define(static_cast<int>(i), s.samples.data(), s.samples.size(), s.sample_rate) && ok;
    }
    return ok;
}

void WebHost::play_sound(rt::SoundId sound, double gain) { js_audio_play(sound, gain); }

std::string WebHost::language() { return js_language(); }

bool WebHost::network_connected() { return js_online(); }

std::optional<std::string> WebHost::storage_read(const std::string& name) {
    std::string text;
    if (!js_storage_read(storage_key(name), text)) return std::nullopt;
    return text;
}

bool WebHost::storage_write(const std::string& name, const std::string& data) {
    const bool ok = js_storage_write(storage_key(name), data);
    if (!ok && !storage_warned_) {
        storage_warned_ = true;
        std::fprintf(stderr, "storage: cannot keep %s in this browser; settings will not be kept\n", name.c_str());
    }
    return ok;
}

bool WebHost::storage_kept() { return js_storage_kept(); }
bool WebHost::storage_changed() { return js_storage_changed(); }
void WebHost::storage_persist() { js_storage_persist(); }
std::optional<double> WebHost::clock_seconds() { return js_now() / 1000; }

void WebHost::open_url(const std::string& url) { js_open_url(url); }

uint64_t WebHost::entropy() { return js_entropy(); }

} // namespace web
