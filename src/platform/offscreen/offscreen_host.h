#pragma once
// The application without a window, for tests, benchmarks and screenshots: a
// described device, a storage folder (a fresh temporary one by default),
// recorded window calls, links and sounds, and rendering of a frame's draw
// list through the desktop renderer on a software surface.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host.h"
#include "runtime/draw_list.h"

namespace offscreen {

// The device the application believes it runs on.
struct DeviceSpec {
    int display_width = 1080;  // as the device reports it
    int display_height = 2400;
    bool android = true;
    std::string language = "en";
    rt::HostKind host = rt::HostKind::Desktop; // which host the game believes it runs in
    bool network = true;
    double fps_real = 240;
    bool storage_blocked = false; // as a browser that refuses storage: nothing is read or kept
    bool voices = true;           // a voice for every language (speech is recorded, not heard)
    bool espeak = false;          // speech synthesised by libespeak-ng on its worker, as on the desktop
    double pixel_ratio = 1;       // device pixels per CSS pixel, as a browser reports it
};

// Common devices: a phone, a tablet and a desktop with a 1920 x 1080 screen.
DeviceSpec phone();
DeviceSpec tablet();
DeviceSpec desktop();

// Where a text's letters lie as the renderer draws them, in canvas pixels.
struct TextInk {
    double x1, y1, x2, y2;                     // the letters: widest line across, highest glyph to lowest
    double line_x1, line_y1, line_x2, line_y2; // the block of lines the alignment places
};

// What the game asked of the window.
struct WindowLog {
    int width = 0, height = 0, x = 0, y = 0;
    bool fullscreen = false;
    int centred = 0; // how often the window was centred
};

class OffscreenHost : public rt::Host {
public:
    // storage_dir empty: a fresh temporary folder, removed with the host.
    explicit OffscreenHost(const rt::AssetTable& assets, DeviceSpec device, std::string storage_dir = {});
    ~OffscreenHost() override;

    DeviceSpec& device() { return device_; }
    const std::string& storage_dir() const;
    const WindowLog& window() const { return window_; }
    const std::vector<std::string>& opened_urls() const { return urls_; }
    // How often the game asked that its storage be kept.
    int persist_asked() const { return persist_asked_; }

    // Renders a frame's draw list at its canvas size; pixels as 0xAARRGGBB, row by row.
    std::vector<uint32_t> render(const rt::DrawList& list, int& width, int& height);
    // Renders a frame's draw list and writes it as a PNG file.
    bool render_png(const rt::DrawList& list, const std::string& path);

    // The letters of a text command of a pass drawn at `scale` pixels per unit.
    TextInk text_ink(const rt::TextCmd& text, double scale);

    // rt::Host
    rt::TextExtent measure_text(rt::FontId font, std::string_view text) override;
    bool load_sound_group(int group) override;
    void play_sound(rt::SoundId sound, double gain) override;
    void speak(const std::string& text, const std::string& language, double gain) override;
    rt::VoiceState speech_voice(const std::string& language) override;
    // Samples synthesised so far with `espeak` (the worker may still be at work).
    std::size_t speech_samples() const;
    int display_width() override { return device_.display_width; }
    int display_height() override { return device_.display_height; }
    bool is_android() override { return device_.android; }
    double pixel_ratio() override { return device_.pixel_ratio; }
    rt::HostKind host_kind() override { return device_.host; }
    std::string language() override { return device_.language; }
    bool network_connected() override { return device_.network; }
    double fps_real() override { return device_.fps_real; }
    void window_set_size(int w, int h) override;
    void window_set_position(int x, int y) override;
    void window_center() override { ++window_.centred; }
    void window_set_fullscreen(bool on) override { window_.fullscreen = on; }
    bool window_get_fullscreen() override { return window_.fullscreen; }
    std::optional<std::string> storage_read(const std::string& name) override;
    bool storage_write(const std::string& name, const std::string& data) override;
    bool storage_update(const std::string& name,
                        const std::function<std::string(const std::optional<std::string>&)>& merge) override;
    // As on the desktop, whose storage this is.
    bool storage_coalesce() override { return true; }
    bool storage_kept() override { return !device_.storage_blocked; }
    void storage_persist() override { ++persist_asked_; }
    void open_url(const std::string& url) override { urls_.push_back(url); }
    uint64_t entropy() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    DeviceSpec device_;
    WindowLog window_;
    std::vector<std::string> urls_;
    int persist_asked_ = 0;
};

} // namespace offscreen
