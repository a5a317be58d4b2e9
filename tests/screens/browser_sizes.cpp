// The browser's list of real device sizes (tests/web/sizes.mjs, which the
// browser tests import) read as text, so both suites try the same devices.
// Each entry there is one line: ['name', css width, css height, pixel ratio, ppi].
#include <cmath>
#include <fstream>
#include <sstream>

#include "screens/screens.h"

namespace screens {

namespace {

// The canvas of a CSS viewport as the page sizes it: the whole portrait
// viewport, or in a landscape one the centred portrait area of its aspect
// turned; in device pixels.
offscreen::DeviceSpec canvas_of(double css_w, double css_h, double ratio) {
    if (css_w > css_h) css_w = css_h * css_h / css_w;
    offscreen::DeviceSpec d;
    d.display_width = static_cast<int>(std::lround(css_w * ratio));
    d.display_height = static_cast<int>(std::lround(css_h * ratio));
    d.android = true; // the page reports its canvas unswapped, as a phone does
    d.host = rt::HostKind::Browser;
    d.pixel_ratio = ratio;
    return d;
}

} // namespace

std::vector<Device> browser_devices() {
    std::ifstream in(TT_SOURCE_DIR "/tests/web/sizes.mjs");
    std::vector<Device> out;
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.find("['");
        const auto close = line.find("', ", open);
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream numbers(line.substr(close + 3));
        double w = 0, h = 0, ratio = 0, ppi = 0;
        char comma = 0;
        if (!(numbers >> w >> comma >> h >> comma >> ratio >> comma >> ppi) || w <= 0 || h <= 0 || ratio <= 0 || ppi <= 0)
            continue;
        out.push_back({line.substr(open + 2, close - open - 2), canvas_of(w, h, ratio), ppi, w <= h});
    }
    return out;
}

} // namespace screens
