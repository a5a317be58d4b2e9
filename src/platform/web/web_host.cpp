/*
 * Runs the game inside a web page by answering the runtime's host calls through the JS bridge. A
 * frame steps the runtime, then compares its draw list with what the canvas already shows and
 * sends over nothing, some boxes or the whole picture. Text sizes are cached here because both the
 * game and the repaint planning ask for them, and a miss costs calls into the page. The asset
 * table must be described to the page first, as fonts, sprites and sounds are then named by their
 * index in it.
 */
#include "platform/web/web_host.h"

#include <algorithm>
#include <cstdio>

#include "platform/web/js_bridge.h"
#include "runtime/runtime.h"

namespace web {

namespace {
// Cached text sizes before the cache is emptied (texts that change every frame).
constexpr std::size_t max_extents = 4096;
// Key under which a settings file lives in localStorage.
std::string storage_key(const std::string& name) { return "times-tables/" + name; }
} // namespace

// Ids are positions in the table, so the page and the runtime agree on them without a lookup. Each
// sprite is defined with its frame count before its frames are filled in.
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

// A line skip of 0 marks a font the page has not been asked about yet. A pixel ratio of 0 or less
// is taken as 1, here and in set_display, so the two compare alike.
WebHost::WebHost(const rt::AssetTable& assets, int canvas_width, int canvas_height, double pixel_ratio)
    : assets_(assets), width_(canvas_width), height_(canvas_height), pixel_ratio_(pixel_ratio > 0 ? pixel_ratio : 1),
      extents_(assets.fonts.size()),
      line_skip_(assets.fonts.size(), 0) {}

bool WebHost::set_display(int canvas_width, int canvas_height, double pixel_ratio) {
    const double ratio = pixel_ratio > 0 ? pixel_ratio : 1;
    if (canvas_width == width_ && canvas_height == height_ && ratio == pixel_ratio_) return false;
    width_ = canvas_width;
    height_ = canvas_height;
    pixel_ratio_ = ratio;
    // Resizing a canvas clears it, so the next frame cannot build on the pixels of the last one.
    repaint_.invalidate();
    return true;
}

void WebHost::frame(rt::Runtime& rt) {
    const double start = js_now();
    rt.frame();
    draw(rt.draw_list());
    const double ms = js_now() - start;
    // The rate the work alone would allow, not the display's: 4 ms gives 250. When the clock shows
    // no time passed, 1000 stands in to avoid a division by zero.
    fps_real_ = ms > 0 ? 1000.0 / ms : 1000.0;
}

// The canvas keeps its pixels: an unchanged frame is not drawn at all, a
// little change repaints only its boxes (every item meeting one, clipped to it).
void WebHost::draw(const rt::DrawList& list) {
    const auto measure = [this](rt::FontId f, std::string_view t) { return measure_text(f, t); };
    const damage::Repaint what = repaint_.plan(list, 1, assets_, measure);
    if (what == damage::Repaint::Nothing) return;
    encode_frame(list, encoded_);
    // Both lists stay empty for a full repaint, which js_render reads as no clipping. They are
    // members so that their memory is reused from frame to frame.
    clips_.clear();
    item_boxes_.clear();
    if (what == damage::Repaint::Boxes) {
        for (const damage::Box& b : repaint_.boxes()) clips_.insert(clips_.end(), {b.x0, b.y0, b.x1, b.y1});
        for (const damage::Mark& m : repaint_.marks())
            item_boxes_.insert(item_boxes_.end(), {m.box.x0, m.box.y0, m.box.x1, m.box.y1});
    }
    js_render(encoded_, clips_, item_boxes_);
}

rt::TextExtent WebHost::measure_text(rt::FontId font, std::string_view text) {
    if (font < 0 || static_cast<std::size_t>(font) >= assets_.fonts.size()) return {};
    const auto f = static_cast<std::size_t>(font);
    auto& known = extents_[f];
    if (auto it = known.find(text); it != known.end()) return it->second;
    // Asked of the page once per font, then kept even when the sizes below are emptied.
    if (line_skip_[f] <= 0) line_skip_[f] = js_line_skip(font);
    double widest = 0;
    int lines = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        // Every newline starts another line, even at the end: "a\n" is as wide as "a" but two
        // lines high. Empty lines add height without a call to the page.
        const std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!line.empty()) widest = std::max(widest, js_text_width(font, line));
        if (nl == std::string_view::npos) break;
        ++lines;
        start = nl + 1;
    }
    const rt::TextExtent e{widest, lines * line_skip_[f]};
    // The count covers all fonts together. The 4097th size empties every font's map and restarts
    // at 1 for the entry about to be added; known stays valid because the maps are cleared, not
    // removed.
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
        // The define call stands left of &&, so one failing sound does not keep the rest of the
        // group from being defined. A group without sounds gives true.
        ok = js_audio_define(static_cast<int>(i), s.samples.data(), s.samples.size(), s.sample_rate) && ok;
    }
    return ok;
}

void WebHost::play_sound(rt::SoundId sound, double gain) { js_audio_play(sound, gain); }

void WebHost::speak(const std::string& text, const std::string& language, double gain) {
    js_speech_say(text, language, gain);
}

void WebHost::speech_stop() { js_speech_stop(); }

rt::VoiceState WebHost::speech_voice(const std::string& language) {
    const int state = js_speech_voice(language);
    // Any number other than 1 or 2 counts as not known yet.
    return state == 1 ? rt::VoiceState::Present : state == 2 ? rt::VoiceState::Missing : rt::VoiceState::Unknown;
}

std::string WebHost::language() { return js_language(); }

bool WebHost::network_connected() { return js_online(); }

std::optional<std::string> WebHost::storage_read(const std::string& name) {
    std::string text;
    if (!js_storage_read(storage_key(name), text)) return std::nullopt;
    return text;
}

bool WebHost::storage_write(const std::string& name, const std::string& data) {
    const bool ok = js_storage_write(storage_key(name), data);
    // Warns once per host, however many writes fail; the caller still gets false each time.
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
std::optional<double> WebHost::wall_seconds() { return js_wall_now() / 1000; }

void WebHost::open_url(const std::string& url) { js_open_url(url); }

uint64_t WebHost::entropy() { return js_entropy(); }

} // namespace web
