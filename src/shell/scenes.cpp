/*
 * Ties each scene name to a function that creates its objects; only the start scene creates the
 * shell, which marks itself persistent to outlive the change to another scene.
 */
#include "shell/scenes.h"

#include "game/core/game_main.h"
#include "game/core/tutorial_start.h"
#include "shell/kestro.h"

void register_scenes(rt::Runtime& runtime) {
    runtime.scene_add(ro_start, [] { rt::instance_create<Kestro>(0, 0, 0); });
    runtime.scene_add(ro_game, [] { rt::instance_create<game_main>(0, 0, 0); });
    runtime.scene_add(ro_tutorial, [] {
        rt::instance_create<game_main>(0, 0, 0);
        rt::instance_create<tutorial_start>(0, 0, 0);
    });
}

void start_game(rt::Runtime& runtime) {
    register_scenes(runtime);
    runtime.start(ro_start);
}
