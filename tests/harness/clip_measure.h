#pragma once
// Figures of a sound clip as a listener hears it: how loud, and whether it
// clicks. "Speaker" figures go through a model of a phone's small speaker,
// which passes little below 800 Hz.
#include <vector>

namespace harness {

struct ClipFigures {
    double ms = 0;        // length
    double peak = 0;      // loudest sample, |x|
    double first = 0;     // first and last sample (0 at both ends: no click)
    double last = 0;
    double loudness = 0;  // dB full scale: RMS of the loudest 400 ms window
};

// The small-speaker model: a 2-pole (Butterworth) high-pass at 800 Hz.
std::vector<float> through_speaker(const std::vector<float>& samples, int rate);
// Figures of a clip as it is.
ClipFigures measure(const std::vector<float>& samples, int rate);

} // namespace harness
