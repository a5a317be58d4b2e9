#include "harness/clip_measure.h"

#include <algorithm>
#include <cmath>

namespace harness {

std::vector<float> through_speaker(const std::vector<float>& samples, int rate) {
    // Biquad high-pass, Q = 1/sqrt(2) (the audio cookbook's form).
    constexpr double pi = 3.141592653589793, fc = 800;
    const double w = 2 * pi * fc / rate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
    const double a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0;
    const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    std::vector<float> out(samples.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = samples[i];
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        out[i] = static_cast<float>(y);
    }
    return out;
}

ClipFigures measure(const std::vector<float>& samples, int rate) {
    ClipFigures f;
    if (samples.empty()) return f;
    f.ms = 1000.0 * static_cast<double>(samples.size()) / rate;
    f.first = samples.front();
    f.last = samples.back();
    for (float s : samples) f.peak = std::max(f.peak, static_cast<double>(std::abs(s)));

    // The window is 400 ms whatever the clip's length: a short clip is heard
    // as the same energy spread over the window, so it counts as softer.
    const auto window = static_cast<std::size_t>(std::lround(0.4 * rate));
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    f.loudness = loudest > 0 ? 10 * std::log10(loudest / static_cast<double>(window)) : -300;
    return f;
}

} // namespace harness
