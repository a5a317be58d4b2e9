#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/sdl/asset_dir.h"
#include "platform/sdl/gl_probe.h"
#include "platform/sdl/key_map.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"

namespace sdl {

namespace {

constexpr const char* window_title = "Times Tables";
// Shown until the game asks for its size.
constexpr int initial_w = 540, initial_h = 960;
// Budget of rasterised pictures: at least 12 MB (the whole process stays well
// under 40 MB in a window of a 1080p screen), and room for two windows' worth
// of pixels, as pictures grow with the window: the intro's logo alone, its
// pieces and their shadows, covers about one window, and a budget below that
// rasterises every piece again in every frame (a few frames a second on a
// 5K screen).
std::size_t window_cache_bytes(int out_w, int out_h) {
    constexpr std::size_t least = 12u * 1024 * 1024;
    const auto w = static_cast<std::size_t>(std::max(out_w, 0)), h = static_cast<std::size_t>(std::max(out_h, 0));
    return std::max(least, 2 * 4 * w * h);
}

std::string pref_dir() {
    char* p = SDL_GetPrefPath("", "times-tables");
    if (!p) {
        std::fprintf(stderr, "storage: no settings folder (%s); settings will not be kept\n", SDL_GetError());
        return {};
    }
    std::string dir = p;
    SDL_free(p);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// A closed terminal or a logout (SIGHUP) ends the game as SIGTERM does: the
// loop stops at the next frame and what is queued is written. A game started
// with the hang-up ignored (nohup) keeps ignoring it.
volatile std::sig_atomic_t hung_up = 0;

void on_hang_up(int) { hung_up = 1; }

void catch_hang_up() {
    struct sigaction was {};
    if (::sigaction(SIGHUP, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) return;
    struct sigaction act {};
    act.sa_handler = on_hang_up;
    sigemptyset(&act.sa_mask);
    ::sigaction(SIGHUP, &act, nullptr);
}

int display_of(SDL_Window* w) {
    const int i = w ? SDL_GetWindowDisplayIndex(w) : 0;
    return i < 0 ? 0 : i;
}

// The screen area a window may cover, minus its frame.
SDL_Rect usable_area(SDL_Window* w) {
    SDL_Rect r{0, 0, 0, 0};
    const int d = display_of(w);
    if (SDL_GetDisplayUsableBounds(d, &r) != 0) SDL_GetDisplayBounds(d, &r);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (w && SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) == 0) {
        r.w -= left + right;
        r.h -= top + bottom;
    }
    return r;
}

// Without a display SDL falls back to drivers that draw nowhere, and a game no
// one sees would only burn the CPU; so only the drivers of the session's own
// display are tried. Tests ask for an offscreen driver by name.
bool video_asked_for() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

bool env_set(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
}

// "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0" or both, for messages.
std::string session_displays() {
    std::string s;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (env_set(name)) s += (s.empty() ? "" : " and ") + std::string(name) + "=" + SDL_getenv(name);
    return s.empty() ? "SDL_VIDEODRIVER=" + std::string(SDL_getenv("SDL_VIDEODRIVER")) : s;
}

bool on_a_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The game takes no text, so the X input method's Compose table, which Xlib
// parses while SDL opens the display (several milliseconds of CPU on the way
// to the first frame), serves nothing here: while SDL starts, an empty one is
// named, unless the player chose an input method or a Compose file. The
// setting is undone at once, so programs the game starts (a browser for a
// link) get the player's own.
class NoComposeTable {
public:
    NoComposeTable() : set_(!env_set_raw("XMODIFIERS") && !env_set_raw("XCOMPOSEFILE")) {
        if (set_) setenv("XCOMPOSEFILE", "/dev/null", 1);
    }
    ~NoComposeTable() {
        if (set_) unsetenv("XCOMPOSEFILE");
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static bool env_set_raw(const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    }
    bool set_;
};

// For measuring start-up: TT_EXIT_AFTER_FIRST_FRAME=1 ends the game as soon
// as its first frame is on the screen.
bool exit_after_first_frame() {
    const char* v = std::getenv("TT_EXIT_AFTER_FIRST_FRAME");
    return v && std::strcmp(v, "1") == 0;
}

[[noreturn]] void refuse(const std::string& why) {
    std::fprintf(stderr, "times-tables: %s\n", why.c_str());
    std::exit(1);
}

} // namespace

SdlHost::SdlHost() : storage_(std::string{}) {
    SDL_SetHint(SDL_HINT_APP_NAME, window_title);
    if (!video_asked_for()) {
        if (!env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY"))
            refuse("no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
        if (!env_set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    bool started = false;
    {
        const NoComposeTable no_compose;
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started || (!video_asked_for() && !on_a_display()))
        refuse("no display to open the window on: " + session_displays() + " refused the connection");
    if (software_gl_only()) {
        // A CPU-rasterised GL burns a core; SDL's own software path does not.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const SDL_Rect area = usable_area(nullptr);
    const Size size = fit_within(initial_w, initial_h, area.w, area.h);
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_renderer_) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        std::exit(1);
    }
    // SDL's software renderer draws into the window's own surface, which keeps
    // its pixels between frames: there only what changed is repainted.
    SDL_RendererInfo info{};
    retained_ = SDL_GetRendererInfo(sdl_renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    storage_ = Storage(pref_dir());
    storage_.remove_leftovers();
}

SdlHost::~SdlHost() {
    renderer_.reset();
    speaker_.reset();
    audio_.reset();
    fonts_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Fonts& SdlHost::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>(rt::Runtime::current().assets(), font_dirs());
    return *fonts_;
}

Audio& SdlHost::audio() {
    if (!audio_) {
        audio_ = std::make_unique<Audio>(rt::Runtime::current().assets());
        for (const int group : deferred_groups_) audio_->load_group(group);
        deferred_groups_.clear();
    }
    return *audio_;
}

rt::TextExtent SdlHost::measure_text(rt::FontId font, std::string_view text) {
    return fonts().measure(font, text);
}

bool SdlHost::load_sound_group(int group) {
    if (!audio_ && !presented_) {
        deferred_groups_.push_back(group); // loaded once the device opens, after the first frame
        return true;
    }
    return audio().load_group(group);
}

void SdlHost::play_sound(rt::SoundId sound, double gain) { audio().play(sound, gain); }

espeak::Speaker& SdlHost::speaker() {
    if (!speaker_) {
        Audio& out = audio(); // made here, on the game's thread, before the worker plays into it
        speaker_ = std::make_unique<espeak::Speaker>(
            [&out](const espeak::Speech& s, double gain) { out.play_speech(s.samples, s.rate, gain); });
    }
    return *speaker_;
}

void SdlHost::speak(const std::string& text, const std::string& language, double gain) {
    speaker().say(text, language, gain);
}

void SdlHost::speech_stop() {
    if (!speaker_) return;
    speaker_->cancel();
    audio().stop_speech();
}

rt::VoiceState SdlHost::speech_voice(const std::string& language) { return speaker().voice(language); }

int SdlHost::display_width() {
    SDL_DisplayMode m{};
    return SDL_GetDesktopDisplayMode(display_of(window_), &m) == 0 ? m.w : 0;
}

int SdlHost::display_height() {
    SDL_DisplayMode m{};
    return SDL_GetDesktopDisplayMode(display_of(window_), &m) == 0 ? m.h : 0;
}

std::string SdlHost::language() { return preferred_language(); }

void SdlHost::window_set_size(int w, int h) {
    // A canvas taller than the screen is shown scaled down, never cut off.
    const SDL_Rect area = usable_area(window_);
    const Size s = fit_within(w, h, area.w, area.h);
    SDL_SetWindowSize(window_, s.w, s.h);
}

void SdlHost::window_set_position(int x, int y) { SDL_SetWindowPosition(window_, x, y); }

void SdlHost::window_center() {
    const SDL_Rect area = usable_area(window_);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_SetWindowPosition(window_, area.x + (area.w - w) / 2, area.y + (area.h - h) / 2);
}

void SdlHost::window_set_fullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlHost::window_get_fullscreen() {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

std::optional<std::string> SdlHost::storage_read(const std::string& name) { return storage_.read(name); }

bool SdlHost::storage_changed() {
    const uint64_t now = SDL_GetTicks64();
    if (storage_seen_ >= 0 && now - storage_looked_ms_ < 1000) return false;
    storage_looked_ms_ = now;
    const long long at = storage_.changed_at();
    const bool changed = storage_seen_ >= 0 && at != storage_seen_;
    storage_seen_ = at;
    return changed;
}

std::optional<double> SdlHost::clock_seconds() { return static_cast<double>(SDL_GetTicks64()) / 1000; }

std::optional<double> SdlHost::wall_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool SdlHost::storage_write(const std::string& name, const std::string& data) {
    return storage_update(name, [&data](const std::optional<std::string>&) { return data; });
}

bool SdlHost::storage_update(const std::string& name, const Storage::Merge& merge) {
    const bool ok = storage_.update(name, merge);
    if (!ok && !storage_warned_) {
        storage_warned_ = true;
        std::fprintf(stderr, "storage: cannot write %s in '%s'; settings will not be kept\n", name.c_str(),
                     storage_.dir().c_str());
    }
    return ok;
}

void SdlHost::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

uint64_t SdlHost::entropy() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

Letterbox SdlHost::current_letterbox(const rt::Runtime& rt) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh);
    return letterbox(rt.canvas_width(), rt.canvas_height(), ow, oh);
}

void SdlHost::handle(const SDL_Event& e, rt::Runtime& rt) {
    using K = rt::InputEvent::Kind;
    auto pointer = [&](K kind, double wx, double wy, long long finger = 0) {
        // Window points to output pixels (they differ on high-density screens), then to canvas.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh);
        const Letterbox lb = current_letterbox(rt);
        const double px = wx * static_cast<double>(ow) / std::max(ww, 1);
        const double py = wy * static_cast<double>(oh) / std::max(wh, 1);
        rt.push_input({kind, lb.to_canvas_x(px), lb.to_canvas_y(py), finger});
    };
    // Fingers arrive in window fractions; the runtime tells taps from pinches.
    auto finger = [&](K kind) {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return; // the mouse's echo as a touch
        const long long sdl_id = static_cast<long long>(e.tfinger.fingerId);
        auto it = fingers_.find(sdl_id);
        if (it == fingers_.end()) {
            if (kind != K::PointerDown) return;
            it = fingers_.emplace(sdl_id, next_finger_++).first;
        }
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        pointer(kind, e.tfinger.x * ww, e.tfinger.y * wh, it->second);
        if (kind == K::PointerUp) fingers_.erase(it);
    };
    switch (e.type) {
    case SDL_WINDOWEVENT:
        // The window's pixels may be gone: paint the next frame whole.
        if (renderer_ && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_SHOWN))
            renderer_->invalidate();
        break;
    case SDL_QUIT:
        quit_ = true;
        break;
    // A touch screen's fingers come as finger events; SDL's mouse echo of them is left out.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            pointer(K::PointerDown, e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            pointer(K::PointerUp, e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(K::PointerMove, e.motion.x, e.motion.y);
        break;
    case SDL_FINGERDOWN: finger(K::PointerDown); break;
    case SDL_FINGERMOTION: finger(K::PointerMove); break;
    case SDL_FINGERUP: finger(K::PointerUp); break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break; // a held key acts once
        // F3 shows or hides the developers' frame-rate overlay.
        if (e.key.keysym.sym == SDLK_F3) rt.push_input({K::DeveloperToggle, 0, 0});
        else if (const auto key = game_key(e.key.keysym)) rt.push_input({K::Key, 0, 0, rt::key_finger, *key});
        break;
    default:
        break;
    }
}

void SdlHost::render(const rt::Runtime& rt) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh);
    if (!renderer_)
        renderer_ = std::make_unique<Renderer>(sdl_renderer_, rt.assets(), fonts(), window_cache_bytes(ow, oh));
    if (ow != output_w_ || oh != output_h_) {
        output_w_ = ow, output_h_ = oh;
        renderer_->invalidate();
        renderer_->set_cache_budget(window_cache_bytes(ow, oh));
    }
    // Drawn straight at the window's pixel size: crisp text, no full-frame scaling pass.
    renderer_->set_target(retained_ ? SDL_GetWindowSurface(window_) : nullptr);
    if (!renderer_->draw_frame(rt.draw_list(), ow, oh, retained_)) return; // the window still shows this frame
    SDL_RenderPresent(sdl_renderer_);
    static const bool measuring = exit_after_first_frame();
    if (measuring) std::_Exit(0);
    if (!presented_) {
        presented_ = true;
        if (!deferred_groups_.empty()) audio(); // the sound device opens once the first picture shows
    }
}

void SdlHost::run(rt::Runtime& rt) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 next = SDL_GetPerformanceCounter();
    SDL_Event e;
    catch_hang_up();
    while (!quit_) {
        const Uint64 start = SDL_GetPerformanceCounter();
        while (SDL_PollEvent(&e)) handle(e, rt);
        if (quit_ || hung_up) {
            // A tap taken in with the end (SIGTERM and SIGHUP come after the
            // events already read) still counts: one last frame acts on it.
            rt.frame();
            break;
        }
        rt.frame();
        if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) render(rt);
        const Uint64 done = SDL_GetPerformanceCounter();
        fps_real_ = done > start ? freq / static_cast<double>(done - start) : 1000.0;

        // Targets advance by whole periods, so the rate holds although SDL_Delay is coarse.
        const Uint64 period = static_cast<Uint64>(freq / std::max(rt.game_speed(), 1));
        next += period;
        if (done > next + period) next = done; // far behind (e.g. suspended): do not race to catch up
        if (next > done) {
            const Uint32 ms = static_cast<Uint32>(static_cast<double>(next - done) * 1000.0 / freq);
            if (ms > 0) SDL_Delay(ms);
        }
    }
    // Closing the window, SIGTERM (SDL turns it into SDL_QUIT) or SIGHUP ends here: nothing queued is lost.
    rt::ini_flush();
}

} // namespace sdl
