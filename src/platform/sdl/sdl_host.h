#pragma once
// The desktop host: one portrait window fitted to the screen, the frame loop at
// the game's speed, mouse and touch input in canvas pixels, sound, settings in
// the user's data folder.
#include <map>
#include <memory>
#include <vector>

#include "platform/espeak/speaker.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/device.h"
#include "platform/sdl/fit.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/storage.h"
#include "runtime/host.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace rt {
class Runtime;
}

namespace sdl {

class SdlHost : public rt::Host {
public:
    // Opens the window (exits the process if SDL cannot make one).
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Runs frames until the window is closed.
    void run(rt::Runtime& rt);

    // rt::Host
    rt::TextExtent measure_text(rt::FontId font, std::string_view text) override;
    bool load_sound_group(int group) override;
    void play_sound(rt::SoundId sound, double gain) override;
    // Speech: libespeak-ng on its worker, played through the game's audio.
    void speak(const std::string& text, const std::string& language, double gain) override;
    void speech_stop() override;
    rt::VoiceState speech_voice(const std::string& language) override;
    int display_width() override;
    int display_height() override;
    bool is_android() override { return false; }
    rt::HostKind host_kind() override { return rt::HostKind::Desktop; }
    std::string language() override;
    bool network_connected() override { return net_.connected(); }
    double fps_real() override { return fps_real_; }
    void window_set_size(int w, int h) override;
    void window_set_position(int x, int y) override;
    void window_center() override;
    void window_set_fullscreen(bool on) override;
    bool window_get_fullscreen() override;
    std::optional<std::string> storage_read(const std::string& name) override;
    bool storage_write(const std::string& name, const std::string& data) override;
    bool storage_update(const std::string& name, const Storage::Merge& merge) override;
    // Every write is a flush to disk: a slider drag is written once it rests.
    bool storage_coalesce() override { return true; }
    // Another window of the game wrote the folder: looked at once a second.
    bool storage_changed() override;
    std::optional<double> clock_seconds() override;
    std::optional<double> wall_seconds() override;
    void open_url(const std::string& url) override;
    uint64_t entropy() override;

private:
    void handle(const SDL_Event& e, rt::Runtime& rt);
    void render(const rt::Runtime& rt);
    Letterbox current_letterbox(const rt::Runtime& rt) const;
    // Fonts and sounds come from the running runtime's table, known once it calls.
    Fonts& fonts();
    Audio& audio();
    espeak::Speaker& speaker();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<espeak::Speaker> speaker_; // plays into audio_: goes first
    // Sound groups asked for before the first frame was shown: the audio device
    // is opened after it (or at the first play), so it does not delay the picture.
    std::vector<int> deferred_groups_;
    bool presented_ = false;
    Storage storage_;
    Connectivity net_;
    std::map<long long, long long> fingers_; // SDL's finger id -> the runtime's
    long long next_finger_ = 1;               // 0 is the mouse
    bool retained_ = false;         // the target keeps its pixels between frames
    int output_w_ = 0, output_h_ = 0; // output size of the last frame
    bool quit_ = false;
    bool storage_warned_ = false;
    long long storage_seen_ = -1;   // the folder's change time when last looked at
    uint64_t storage_looked_ms_ = 0; // when that was
    double fps_real_ = 60;
};

} // namespace sdl
