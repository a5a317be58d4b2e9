// The desktop game: one SDL window, the runtime and the start scene.
#include <cstdio>
#include <string_view>

#include "assets/assets.h"
#include "platform/sdl/asset_dir.h"
#include "platform/sdl/sdl_host.h"
#include "runtime/runtime.h"
#include "shell/scenes.h"

namespace {

constexpr const char* usage =
    "Usage: times-tables [--help | --version]\n"
    "A multiplication-table game for children, in a portrait window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Settings are kept in $XDG_DATA_HOME/times-tables/config.ini\n"
    "(by default ~/.local/share/times-tables/config.ini).\n";

} // namespace

int main(int argc, char** argv) {
    // Each branch returns, so only the first argument is ever looked at; without arguments the
    // loop is skipped and the game starts.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            // Literal joining at compile time: TT_VERSION has to expand to a string literal.
            std::puts("times-tables " TT_VERSION);
            return 0;
        }
        std::fprintf(stderr, "times-tables: unknown option '%s'\n%s", argv[i], usage);
        // Exit code 2 marks a wrong option, 1 missing game data.
        return 2;
    }
    // Checked before the host and runtime are built, so the player gets a message on stderr.
    if (const auto missing = sdl::missing_data(asset_table())) {
        std::fprintf(stderr, "times-tables: %s\n", missing->c_str());
        return 1;
    }
    // Declared before the runtime that is built on it, and so destroyed after it.
    sdl::SdlHost host;
    rt::Runtime rt(host, asset_table());
    start_game(rt);
    host.run(rt);
    return 0;
}
