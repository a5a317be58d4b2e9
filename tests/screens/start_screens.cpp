#include "screens/screens.h"

namespace screens {

std::vector<Screen> start_screens() {
    return {
        // Ten seconds in, with clouds across the sky.
        {"start", [](harness::App& app) { app.run(600); }},
    };
}

} // namespace screens
