// Renders every sound clip of the asset table and prints its figures, as heard
// plainly and through a phone speaker model, so a change of a recipe is
// measured rather than guessed. Usage: tt_sound_report
#include <algorithm>
#include <cstdio>
#include <string>

#include "assets/assets.h"
#include "harness/clip_measure.h"

namespace {

// The sounds that answer the player; they should sound about equally loud.
constexpr rt::SoundId feedback[] = {snd_correct, snd_wrong, snd_win, snd_lost};

void spread(const char* what, const double* loudness) {
    double lo = loudness[feedback[0]], hi = lo;
    for (rt::SoundId id : feedback) lo = std::min(lo, loudness[id]), hi = std::max(hi, loudness[id]);
    std::printf("feedback sounds %s: %.1f dB from the softest to the loudest\n", what, hi - lo);
}

} // namespace

int main() {
    const auto& sounds = asset_table().sounds;
    std::vector<double> plain(sounds.size()), speaker(sounds.size());
    std::printf("%-12s %5s | %6s %8s %8s %8s | %6s %8s %8s\n", "", "", "plain", "", "", "", "speaker", "", "");
    std::printf("%-12s %5s | %6s %8s %8s %8s | %6s %8s %8s\n", "clip", "ms", "peak", "first", "last", "dBFS", "peak",
                "dBFS", "change");
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const rt::SoundDef& s = sounds[i];
        const auto p = harness::measure(s.samples, s.sample_rate);
        const auto k = harness::measure(harness::through_speaker(s.samples, s.sample_rate), s.sample_rate);
        plain[i] = p.loudness, speaker[i] = k.loudness;
        std::printf("%-12s %5.0f | %6.3f %8.5f %8.5f %8.1f | %6.3f %8.1f %8.1f\n", s.name.c_str(), p.ms, p.peak,
                    p.first, p.last, p.loudness, k.peak, k.loudness, k.loudness - p.loudness);
    }
    spread("plainly", plain.data());
    spread("through the speaker", speaker.data());
    std::printf("wrong against correct, plainly: %+.1f dB\n", plain[snd_wrong] - plain[snd_correct]);
}
