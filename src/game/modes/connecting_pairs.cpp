// Pairing questions with products.
#include "game/modes/connecting_pairs.h"

#include <algorithm>

#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "runtime/audio.h"

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
} // namespace

void sc_connecting_select(game_main& gm, int i) {
    // An empty Connected entry marks a question already paired.
    if (!gm.Connected[at(i)].has_value() || gm.Connect == i) return;
    gm.Connect = i;
    gm.Connecting1 = gm.ConnectingN1[at(i)] * gm.Multiplies;
}

void sc_connecting(game_main& gm, int j) {
    const std::optional<int> factor = gm.ConnectingN2[at(j)];
    // Without a selected question a product does nothing; a paired one is gone.
    if (!factor || !gm.Connect || !gm.Connecting1) return;
    const bool right = *gm.Connecting1 == *factor * gm.Multiplies;
    // Reported before the resets below, while Connect still holds the question's row.
    sc_fact_pairing(gm, *gm.Connect, right);
    if (right) {
        rt::audio_play_sound(gm.S_Correct, 1, false);
        // Entries are emptied, not erased, so the other rows keep their indices. This must precede
        // the finished check, which looks for products still open.
        gm.ConnectingN2[at(j)].reset();
        gm.Connected[at(*gm.Connect)].reset();
        gm.Connect.reset();
        gm.Connecting1.reset();
        if (sc_connecting_finished(gm)) sc_win_yes(gm);
        return;
    }
    // A wrong pair leaves question and product open; only the selection is dropped.
    rt::audio_play_sound(gm.S_Wrong, 1, false);
    gm.Connect.reset();
    gm.Connecting1.reset();
}

bool sc_connecting_finished(const game_main& gm) {
    // Checking the products is enough, since a right pair empties one entry on each side.
    return std::none_of(gm.ConnectingN2.begin(), gm.ConnectingN2.end(), [](const auto& f) { return f.has_value(); });
}
