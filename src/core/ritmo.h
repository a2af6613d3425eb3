// Frame pacing: a frame lasts until the clock tick after its start.
#pragma once

namespace jogo {

// Waits until the clock has moved past `t1`, read at the top of the frame (in fast
// mode the platform moves it on at once), then counts the frame for the frame rate.
void ritmo_do_quadro();

// The same wait from a given reading; the replay playback paces its frames with it.
void esperar_relogio_passar(int desde);

// Play stands still for a pause or a replay playback: the match clock is kept and put
// back as it was, and the frame rate of the seconds the stop spans is not the machine's
// (nothing is counted meanwhile), so the replay guard waits for whole seconds of play.
void parar_o_jogo();
void retomar_o_jogo();

}  // namespace jogo
