// Frame pacing: each frame moves the game's time one tick on.
#pragma once

namespace jogo {

struct partida;

// Moves the game's time one tick on, at the platform's pace.
void ritmo_do_quadro(partida& pt);

// Play stands still for a pause or a replay playback: the game's time does not move,
// and the frame rate of the seconds the stop spans is not the machine's (nothing is
// counted meanwhile), so the replay guard waits for whole seconds of play.
void parar_o_jogo(partida& pt);
void retomar_o_jogo(partida& pt);

}  // namespace jogo
