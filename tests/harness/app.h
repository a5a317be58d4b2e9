#pragma once
// Boots the whole application on the offscreen host and drives it frame by
// frame: taps at points in GUI or scene units or on a visible label, holds and
// drags, and reads what was drawn, played and stored.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/offscreen/offscreen_host.h"
#include "runtime/runtime.h"
#include "runtime/value.h"

namespace harness {

// Where a text was drawn in the last frame: its command and its centre in pixels.
struct FoundText {
    rt::TextCmd cmd;
    rt::Pass pass;
    double px, py; // centre on the canvas, pixels
};

class App {
public:
    // A fresh application: the described device, a seeded random source and a
    // storage folder (a fresh temporary one unless given, e.g. to restart).
    explicit App(offscreen::DeviceSpec device = offscreen::phone(), uint64_t seed = 1,
                 std::string storage_dir = {});
    ~App();

    rt::Runtime& runtime() { return *runtime_; }
    offscreen::OffscreenHost& host() { return *host_; }
    const std::string& storage_dir() const { return host_->storage_dir(); }

    // Runs frames.
    void run(int frames = 1);
    // Runs frames until the screen state equals `menu` (at most `limit`); true if reached.
    bool run_until_menu(const rt::Value& menu, int limit = 600);
    // Runs until the cool-down has ended, so the next release counts.
    void settle();

    // Pointer, in canvas pixels: down, move, up (applied in coming frames). Finger 0
    // is the mouse or a lone finger; other numbers are further fingers.
    void down(double px, double py, long long finger = 0);
    void move(double px, double py, long long finger = 0);
    void up(double px, double py, long long finger = 0);
    // A key pressed once (applied in coming frames).
    void key(rt::Key k);
    // A key pressed, and the two frames in which its tap goes down and up.
    void press_key(rt::Key k);
    // A tap: down and up at one point; runs the two frames that apply them.
    void tap_px(double px, double py);
    void tap_gui(double gx, double gy);
    void tap_scene(double sx, double sy);
    // Taps the centre of a text drawn in the last frame (an English text also in the
    // current language); false if it was not drawn.
    bool tap_label(std::string_view text);

    // The last frame's draw list, and searches in it.
    const rt::DrawList& frame() const { return runtime_->draw_list(); }
    std::optional<FoundText> find_text(std::string_view text) const;
    std::vector<std::string> texts() const;

    // Sounds played so far.
    const std::vector<rt::SoundPlay>& plays() const;
    // The settings file's text, nothing if it does not exist. A change reaches
    // the file once it has rested a few frames: let_save() runs them.
    std::optional<std::string> settings() const;
    void let_save();

    // Conversions between GUI units and canvas pixels.
    double gui_to_px(double g) const;

private:
    std::unique_ptr<offscreen::OffscreenHost> host_;
    std::unique_ptr<rt::Runtime> runtime_;
};

// Writes a settings file into a storage folder before an App starts on it.
void write_settings(const std::string& storage_dir, const std::string& text);
// A fresh temporary folder (removed by the caller or left for the OS).
std::string temp_dir();

} // namespace harness
