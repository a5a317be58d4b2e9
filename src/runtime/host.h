#pragma once
// The small interface a host (desktop window, offscreen, browser) implements
// for the runtime. The host also owns the loop: it gathers input events, calls
// Runtime::frame once per frame and renders the frame's draw list.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assets.h"

namespace rt {

// Size of a text in units at scale 1 (multi-line texts included).
struct TextExtent {
    double width = 0, height = 0;
};

// Whether a host can speak a language: Unknown while it still looks.
enum class VoiceState { Unknown, Present, Missing };

// Which kind of host the game runs in: a desktop program or a web page.
enum class HostKind { Desktop, Browser };

class Host {
public:
    virtual ~Host() = default;

    // Width and height of a text in the given font at its nominal size.
    virtual TextExtent measure_text(FontId font, std::string_view text) = 0;

    // Prepares the clips of one audio group for playing; false if it cannot.
    virtual bool load_sound_group(int group) = 0;
    // Plays a clip once at the given gain (master x group gain, 0..1).
    virtual void play_sound(SoundId sound, double gain) = 0;

    // Speaks a text in a language (two letters) at gain 0..1, cutting off what
    // it spoke before; never waits. Hosts without speech stay silent.
    virtual void speak(const std::string& /*text*/, const std::string& /*language*/, double /*gain*/) {}
    // Stops what is being spoken.
    virtual void speech_stop() {}
    // Whether the host has a voice for a language; it may not know yet.
    virtual VoiceState speech_voice(const std::string& /*language*/) { return VoiceState::Missing; }

    // Display size in pixels, as the device reports it.
    virtual int display_width() = 0;
    virtual int display_height() = 0;
    // Whether the system counts as Android (width and height then come unswapped).
    virtual bool is_android() = 0;
    // Device pixels per CSS pixel in a browser (its devicePixelRatio); 1 elsewhere.
    virtual double pixel_ratio() { return 1; }
    // Device language as two lower-case letters ("en", "cs").
    virtual std::string language() = 0;
    // Whether the game runs as a desktop program or in a browser.
    virtual HostKind host_kind() = 0;
    // Whether a network connection exists.
    virtual bool network_connected() = 0;
    // Frame rate the loop could reach, measured from the last frame's time.
    virtual double fps_real() = 0;

    // Desktop window control; other hosts ignore these.
    virtual void window_set_size(int w, int h) = 0;
    virtual void window_set_position(int x, int y) = 0;
    virtual void window_center() = 0;
    virtual void window_set_fullscreen(bool on) = 0;
    virtual bool window_get_fullscreen() = 0;

    // Reads a file of the application's private storage; nothing if absent.
    virtual std::optional<std::string> storage_read(const std::string& name) = 0;
    // Replaces a storage file atomically (old or new content, never torn).
    virtual bool storage_write(const std::string& name, const std::string& data) = 0;
    // Replaces a storage file with merge(its current content), read and written
    // as one step against other running copies of the game where the host can.
    virtual bool storage_update(const std::string& name,
                                const std::function<std::string(const std::optional<std::string>&)>& merge) {
        return storage_write(name, merge(storage_read(name)));
    }
    // Whether settings changes may wait a few frames to be written together:
    // for hosts where every write costs a flush to disk.
    virtual bool storage_coalesce() { return false; }
    // Whether what is written outlives this run (a browser may block storage).
    virtual bool storage_kept() { return true; }
    // Whether another copy of the game (a tab, a window) may have changed the
    // stored files since the last call; hosts that cannot tell answer false.
    virtual bool storage_changed() { return false; }
    // Asks that what is stored be kept when the device runs short of space
    // (a browser otherwise may clear a site's data); nothing where it is kept anyway.
    virtual void storage_persist() {}

    // Seconds on a steady clock (any start); nothing where time is the frames
    // the loop ran (tests, screenshots), which the runtime then counts.
    virtual std::optional<double> clock_seconds() { return std::nullopt; }
    // Seconds since 1970 on the device's clock, which every tab and window of
    // the game reads alike; nothing where time is the frames the loop ran.
    virtual std::optional<double> wall_seconds() { return std::nullopt; }

    // Hands a link to the device's browser or store.
    virtual void open_url(const std::string& url) = 0;

    // An unpredictable number for fresh seeding of the random source.
    virtual uint64_t entropy() = 0;
};

} // namespace rt
