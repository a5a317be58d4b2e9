#include "assets/sounds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int rate = 44100;
constexpr double two_pi = 6.283185307179586;

// One note of a clip. The pitch glides linearly from f0 to f1; the loudness
// rises over `attack`, decays at `decay` per second and fades out over
// `release`, so every note starts and ends at silence (no clicks).
struct Note {
    double start, length; // seconds
    double f0, f1;        // Hz
    double gain;
    double attack, release; // seconds
    double decay;           // 1/s
    double h2, h3;          // 2nd and 3rd harmonic: 0 for a pure sine, small for bells
};

struct Recipe {
    const char* name;
    double peak; // loudest sample of the clip
    std::vector<Note> notes;
};

// Pitches used below.
constexpr double C5 = 523.25, E5 = 659.26, Fs5 = 739.99, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50, G6 = 1567.98;

// Soft timbres only: sines with a touch of overtones. Peaks stay well under 0.8.
// A phone speaker passes little below 800 Hz, so every feedback sound sits at
// or above C5 and the low ones ("wrong", "lost") carry strong overtones: their
// pitch and loudness survive the speaker. Through it the four feedback sounds
// lie within about 3 dB; "wrong" is short and about 2 dB softer than "correct",
// "win" a little softer than before so the four stay close together
// (tt_sound_report prints the figures).
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table = {
        {"snd_click", 0.35, {{0.000, 0.040, 1400, 900, 1.0, 0.002, 0.020, 60, 0.10, 0.00}}},
        {"snd_correct", 0.60,
         {{0.000, 0.140, C6, C6, 0.8, 0.004, 0.060, 10, 0.25, 0.08},
          {0.090, 0.160, G6, G6, 0.8, 0.004, 0.080, 10, 0.25, 0.08}}},
        {"snd_wrong", 0.43,
         {{0.000, 0.120, A5, A5, 1.0, 0.015, 0.050, 8, 0.70, 0.30},
          {0.095, 0.145, Fs5, Fs5, 1.0, 0.015, 0.080, 8, 0.70, 0.30}}},
        {"snd_back", 0.40, {{0.000, 0.150, 880, 520, 1.0, 0.006, 0.060, 8, 0.10, 0.00}}},
        {"snd_win", 0.52,
         {{0.000, 0.250, C5, C5, 0.8, 0.005, 0.100, 6, 0.30, 0.08},
          {0.120, 0.250, E5, E5, 0.8, 0.005, 0.100, 6, 0.30, 0.08},
          {0.240, 0.250, G5, G5, 0.8, 0.005, 0.100, 6, 0.30, 0.08},
          {0.360, 0.440, C6, C6, 0.9, 0.005, 0.250, 4, 0.30, 0.08}}},
        {"snd_lost", 0.50,
         {{0.000, 0.250, G5, G5, 1.0, 0.012, 0.100, 4, 0.60, 0.25},
          {0.200, 0.250, E5, E5, 1.0, 0.012, 0.100, 4, 0.60, 0.25},
          {0.400, 0.300, C5, C5 * 0.98, 1.0, 0.012, 0.180, 3, 0.60, 0.25}}},
    };
    return table;
}

// Smooth 0..1 ramp with flat ends.
double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Adds one note to the clip. The oscillator is a rotating phasor whose step
// turns a little further every sample (the glide), so no sine is evaluated
// per sample: the whole set takes about a millisecond at start-up.
void render(const Note& n, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(n.start * rate));
    const auto count = std::min(static_cast<std::size_t>(std::lround(n.length * rate)),
                                out.size() > first ? out.size() - first : 0);
    if (count < 2) return;
    const double w0 = two_pi * n.f0 / rate;
    const double dw = two_pi * (n.f1 - n.f0) / rate / static_cast<double>(count - 1);
    double zr = 1, zi = 0;                                  // phase
    double sr = std::cos(w0), si = std::sin(w0);            // step per sample
    const double tr = std::cos(dw), ti = std::sin(dw);      // change of the step
    const double fall = std::exp(-n.decay / rate);
    const double norm = 1 + std::abs(n.h2) + std::abs(n.h3);
    double body = n.gain / norm;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double left = static_cast<double>(count - 1 - i) / rate;
        const double env = body * smooth(t / n.attack) * smooth(left / n.release);
        const double s = zi, c = zr;
        const double wave = s + n.h2 * 2 * s * c + n.h3 * (3 * s - 4 * s * s * s);
        out[first + i] += static_cast<float>(env * wave);
        const double nzr = zr * sr - zi * si, nsr = sr * tr - si * ti;
        zi = zr * si + zi * sr;
        zr = nzr;
        si = sr * ti + si * tr;
        sr = nsr;
        body *= fall;
        if ((i & 1023) == 1023) { // keep both phasors on the unit circle
            const double kz = 1 / std::hypot(zr, zi), ks = 1 / std::hypot(sr, si);
            zr *= kz, zi *= kz, sr *= ks, si *= ks;
        }
    }
}

rt::SoundDef synthesise(const Recipe& r) {
    double end = 0;
    for (const Note& n : r.notes) end = std::max(end, n.start + n.length);
    rt::SoundDef def;
    def.name = r.name;
    def.group = sound_group_effects;
    def.sample_rate = rate;
    def.samples.assign(static_cast<std::size_t>(std::lround(end * rate)) + 1, 0.0f);
    for (const Note& n : r.notes) render(n, def.samples);
    float loudest = 0;
    for (float s : def.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0) {
        const float k = static_cast<float>(r.peak) / loudest;
        for (float& s : def.samples) s *= k;
    }
    return def;
}

} // namespace

std::vector<rt::SoundDef> make_sounds() {
    std::vector<rt::SoundDef> sounds;
    sounds.reserve(recipes().size());
    for (const Recipe& r : recipes()) sounds.push_back(synthesise(r));
    return sounds;
}
