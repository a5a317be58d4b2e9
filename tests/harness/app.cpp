/*
 * Runs the application on an offscreen host and turns test actions into queued input events and
 * frames. Input is only pushed to the runtime; it takes effect when later frames run, so the tap
 * helpers queue a press and a release and then run two frames. Searches read the draw list of the
 * last frame, which lets a label found there be tapped at its measured centre. All positions end
 * up as canvas pixels, with GUI units scaled on the way.
 */
#include "harness/app.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/assets.h"
#include "localization/language.h"
#include "runtime/ini.h"
#include "shell/global.h"
#include "shell/scenes.h"
#include "shell/settings.h"

namespace harness {

App::App(offscreen::DeviceSpec device, uint64_t seed, std::string storage_dir)
    : host_(std::make_unique<offscreen::OffscreenHost>(asset_table(), std::move(device), std::move(storage_dir))),
      runtime_(std::make_unique<rt::Runtime>(*host_, asset_table())) {
    // Seeding comes before the game starts, so random draws made during the start also repeat for
    // the same seed.
    runtime_->random().seed(seed);
    start_game(*runtime_);
}

App::~App() {
    // The runtime was built on a reference to the host, so it has to go first.
    runtime_.reset();
    host_.reset();
}

void App::run(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->frame();
}

bool App::run_until_menu(const rt::Value& menu, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (global.Menu == menu) return true;
        run();
    }
    // Looks once more after the loop, because the last frame allowed may be the one that reaches
    // the menu.
    return global.Menu == menu;
}

void App::let_save() { run(rt::ini_quiet_frames); }

void App::settle() {
    // A delay of -1 means the cool-down is over. Gives up silently after ten frames.
    for (int i = 0; i < 10 && global.Menu_delay != -1; ++i) run();
}

void App::down(double px, double py, long long finger) {
    runtime_->push_input({rt::InputEvent::Kind::PointerDown, px, py, finger});
}
void App::move(double px, double py, long long finger) {
    runtime_->push_input({rt::InputEvent::Kind::PointerMove, px, py, finger});
}
void App::up(double px, double py, long long finger) {
    runtime_->push_input({rt::InputEvent::Kind::PointerUp, px, py, finger});
}

void App::key(rt::Key k) { runtime_->push_input({rt::InputEvent::Kind::Key, 0, 0, rt::key_finger, k}); }

void App::press_key(rt::Key k) {
    key(k);
    run(2);
}

void App::tap_px(double px, double py) {
    down(px, py);
    up(px, py);
    run(2);
}

// One factor, taken from the widths, serves both axes: with a canvas 1080 wide and a GUI 540 wide,
// 100 becomes 200.
double App::gui_to_px(double g) const { return g * runtime_->canvas_width() / runtime_->gui_width(); }

void App::tap_gui(double gx, double gy) { tap_px(gui_to_px(gx), gui_to_px(gy)); }

void App::tap_scene(double sx, double sy) { tap_px(sx, sy); }

bool App::tap_label(std::string_view text) {
    auto found = find_text(text);
    // A label named in English is found in the current language too.
    if (!found && !global.TXT.empty()) {
        // The position in the English table is the text id, so each id with this wording is tried
        // in translation until one is found on screen.
        const auto& english = global.TXT[0];
        for (std::size_t id = 0; id < english.size() && !found; ++id)
            if (english[id] == text) found = find_text(ltext(static_cast<int>(id)));
    }
    if (!found) return false;
    tap_px(found->px, found->py);
    return true;
}

namespace {
// A text wrapped onto lines reads as the text itself.
bool same_words(std::string_view drawn, std::string_view text) {
    // A line break replaces exactly one space, so lengths must agree: "Time\nrun" matches "Time
    // run".
    if (drawn.size() != text.size()) return false;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] != text[i] && !(drawn[i] == '\n' && text[i] == ' ')) return false;
    return true;
}
} // namespace

std::optional<FoundText> App::find_text(std::string_view text) const {
    // The first match in drawing order wins when a text is drawn more than once.
    for (const auto& item : frame().items) {
        const auto* t = std::get_if<rt::TextCmd>(&item.cmd);
        if (!t || !same_words(t->text, text)) continue;
        const rt::TextExtent e = host_->measure_text(t->font, t->text);
        const double w = e.width * t->xscale, h = e.height * t->yscale;
        // Offset of the text's centre from its anchor before rotation.
        double dx = t->halign == rt::HAlign::Left ? w / 2 : t->halign == rt::HAlign::Right ? -w / 2 : 0;
        double dy = t->valign == rt::VAlign::Top ? h / 2 : t->valign == rt::VAlign::Bottom ? -h / 2 : 0;
        // With y growing downwards, a quarter turn takes an offset of (50, 0) to (0, -50), above
        // the anchor.
        if (t->rotation == 180) { dx = -dx; dy = -dy; }
        else if (t->rotation == 90) { const double ox = dx; dx = dy; dy = -ox; }
        double cx = t->x + dx, cy = t->y + dy;
        if (item.pass == rt::Pass::Gui) {
            cx = gui_to_px(cx);
            cy = gui_to_px(cy);
        }
        return FoundText{*t, item.pass, cx, cy};
    }
    return std::nullopt;
}

std::vector<std::string> App::texts() const {
    std::vector<std::string> out;
    for (const auto& item : frame().items)
        if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd)) out.push_back(t->text);
    return out;
}

const std::vector<rt::SoundPlay>& App::plays() const { return runtime_->audio().plays; }

std::optional<std::string> App::settings() const { return host_->storage_read(settings_file); }

void write_settings(const std::string& storage_dir, const std::string& text) {
    std::filesystem::create_directories(storage_dir);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // an App reads it.
    std::ofstream(std::filesystem::path(storage_dir) / settings_file, std::ios::binary) << text;
}

std::string temp_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tt-test-XXXXXX").string();
    // Replaces the X's in the string's own buffer, hence the writable pointer; a failure gives an
    // empty string.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

} // namespace harness
