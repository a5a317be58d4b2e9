#pragma once
// The browser host: the page's canvas, pointer events, Web Audio and
// localStorage behind the runtime's Host interface. The page's glue owns the
// animation callback and calls frame() at the game's speed.
#include <map>
#include <string>
#include <vector>

#include "platform/common/repaint.h"
#include "platform/web/frame_encoder.h"
#include "runtime/host.h"

namespace rt {
class Runtime;
}

namespace web {

class WebHost : public rt::Host {
public:
    // The canvas size in device pixels, as the page measured it at start-up,
    // and the page's device pixels per CSS pixel.
    WebHost(const rt::AssetTable& assets, int canvas_width, int canvas_height, double pixel_ratio);

    // Runs one game frame and draws what changed.
    void frame(rt::Runtime& rt);
    // The canvas lost its pixels (hidden page, lost context): the next frame repaints all.
    void invalidate() { repaint_.invalidate(); }
    // The page measured its display again (a turn, the bars, a drag, a zoom);
    // false when it is the size and pixel ratio the host already reports.
    bool set_display(int canvas_width, int canvas_height, double pixel_ratio);

    // rt::Host
    rt::TextExtent measure_text(rt::FontId font, std::string_view text) override;
    bool load_sound_group(int group) override;
    void play_sound(rt::SoundId sound, double gain) override;
    void speak(const std::string& text, const std::string& language, double gain) override;
    void speech_stop() override;
    rt::VoiceState speech_voice(const std::string& language) override;
    int display_width() override { return width_; }
    int display_height() override { return height_; }
    // Phones and tablets report their size unswapped, as the canvas does.
    bool is_android() override { return true; }
    double pixel_ratio() override { return pixel_ratio_; }
    rt::HostKind host_kind() override { return rt::HostKind::Browser; }
    std::string language() override;
    bool network_connected() override;
    double fps_real() override { return fps_real_; }
    void window_set_size(int, int) override {}
    void window_set_position(int, int) override {}
    void window_center() override {}
    void window_set_fullscreen(bool) override {}
    bool window_get_fullscreen() override { return false; }
    std::optional<std::string> storage_read(const std::string& name) override;
    bool storage_write(const std::string& name, const std::string& data) override;
    bool storage_kept() override;
    bool storage_changed() override;
    void storage_persist() override;
    std::optional<double> clock_seconds() override;
    std::optional<double> wall_seconds() override;
    void open_url(const std::string& url) override;
    uint64_t entropy() override;

private:
    void draw(const rt::DrawList& list);

    const rt::AssetTable& assets_;
    int width_, height_;
    double pixel_ratio_;
    double fps_real_ = 60;
    EncodedFrame encoded_;
    damage::RepaintPlanner repaint_;
    std::vector<int> clips_, item_boxes_; // canvas pixels, four per box
    // Layout asks for the same few texts every frame; each answer costs a trip to the page.
    std::vector<std::map<std::string, rt::TextExtent, std::less<>>> extents_; // per font
    std::vector<double> line_skip_;                                          // per font, 0 unknown
    std::size_t extent_count_ = 0;
    bool storage_warned_ = false;
};

// Tells the page the fonts and sprites of the table (before anything is drawn).
void describe_assets(const rt::AssetTable& assets);

} // namespace web
