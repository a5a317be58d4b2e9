/*
 * Implements a host whose answers come from a DeviceSpec and whose window calls only fill in a
 * log. Impl holds what needs real resources: the fonts, the storage folder and, from the first
 * speak with espeak set, a synthesiser whose worker adds to an atomic sample count. The
 * constructor settles who owns the storage folder, and Impl's destructor removes it only if it was
 * made here.
 */
#include "platform/offscreen/offscreen_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/offscreen/offscreen_impl.h"
#include "platform/sdl/asset_dir.h"

namespace offscreen {

DeviceSpec phone() { return {}; }

DeviceSpec tablet() {
    DeviceSpec d;
    d.display_width = 1536;
    d.display_height = 2048;
    return d;
}

DeviceSpec desktop() {
    DeviceSpec d;
    d.display_width = 1920;
    d.display_height = 1080;
    d.android = false;
    return d;
}

namespace {
// mkdtemp writes the final name over the X's, hence a writable array rather than a literal. An
// empty result means that no folder could be made.
std::string make_temp_dir() {
    char tmpl[] = "/tmp/tt-offscreen-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        std::perror("offscreen: mkdtemp");
        return {};
    }
    return tmpl;
}
} // namespace

OffscreenHost::Impl::Impl(const rt::AssetTable& a, std::string dir, bool owned)
    : assets(a), fonts(a, sdl::font_dirs()), storage(std::move(dir)), owns_dir(owned) {
    storage.remove_leftovers();
}

OffscreenHost::Impl::~Impl() {
    if (owns_dir && !storage.dir().empty()) {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(storage.dir(), ec);
    }
}

OffscreenHost::OffscreenHost(const rt::AssetTable& assets, DeviceSpec device, std::string storage_dir)
    : device_(std::move(device)) {
    // Ownership must be noted before the name is filled in, since an empty name is what marks the
    // folder as temporary.
    const bool owned = storage_dir.empty();
    if (owned) storage_dir = make_temp_dir();
    impl_ = std::make_unique<Impl>(assets, std::move(storage_dir), owned);
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
OffscreenHost::~OffscreenHost() = default;

const std::string& OffscreenHost::storage_dir() const { return impl_->storage.dir(); }

rt::TextExtent OffscreenHost::measure_text(rt::FontId font, std::string_view text) {
    return impl_->fonts.measure(font, text);
}

// Nothing to prepare: offscreen plays are only recorded (by the runtime).
bool OffscreenHost::load_sound_group(int /*group*/) { return true; }
void OffscreenHost::play_sound(rt::SoundId /*sound*/, double /*gain*/) {}

void OffscreenHost::speak(const std::string& text, const std::string& language, double gain) {
    if (!device_.espeak) return;
    if (!impl_->speaker) {
        // The worker keeps this reference. It stays valid because Impl declares speaker after
        // spoken_samples, so the speaker is destroyed, and its thread joined, first.
        std::atomic<std::size_t>& count = impl_->spoken_samples;
        impl_->speaker = std::make_unique<espeak::Speaker>(
            [&count](const espeak::Speech& s, double) { count += s.samples.size(); });
    }
    impl_->speaker->say(text, language, gain);
}

// Answers from the device description for any language, even when espeak is on; the synthesiser is
// not asked.
rt::VoiceState OffscreenHost::speech_voice(const std::string&) {
    return device_.voices ? rt::VoiceState::Present : rt::VoiceState::Missing;
}

std::size_t OffscreenHost::speech_samples() const { return impl_->spoken_samples; }

void OffscreenHost::window_set_size(int w, int h) {
    window_.width = w;
    window_.height = h;
}

void OffscreenHost::window_set_position(int x, int y) {
    window_.x = x;
    window_.y = y;
}

std::optional<std::string> OffscreenHost::storage_read(const std::string& name) {
    // Blocked storage reads like an absent value, while a blocked write reports false.
    if (device_.storage_blocked) return std::nullopt;
    return impl_->storage.read(name);
}

bool OffscreenHost::storage_write(const std::string& name, const std::string& data) {
    return !device_.storage_blocked && impl_->storage.write(name, data);
}

bool OffscreenHost::storage_update(const std::string& name,
                                   const std::function<std::string(const std::optional<std::string>&)>& merge) {
    return impl_->storage.update(name, merge);
}

uint64_t OffscreenHost::entropy() {
    std::random_device rd;
    // Two 32-bit draws fill the high and low halves of the result.
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

} // namespace offscreen
