// The desktop game: one SDL window, the runtime and the start scene.
#include "assets/assets.h"
#include "platform/sdl/sdl_host.h"
#include "runtime/runtime.h"
#include "shell/scenes.h"

int main(int /*argc*/, char** /*argv*/) {
    sdl::SdlHost host;
    rt::Runtime rt(host, asset_table());
    start_game(rt);
    host.run(rt);
    return 0;
}
