// A watched match, a step of the viewer's outer loop at a time.
#pragma once

namespace jogo {

struct partida;
struct visor;

// One step: a tick of play with what the viewer makes of it, or a step of a pause, a
// replay or a box open (the game's time standing still). False when the program is to
// end (Escape, or full time and its box closed).
bool passo(visor& v, partida& pt);
// The steps up to the next tick played, that one included: a frame of the game's time.
bool quadro(visor& v, partida& pt);

// The sounds of what the engine told this tick, in the order it told them, and the
// boxes of the whistles. `ms_do_lance`: the game's time the tick was played at.
void sons_e_avisos(visor& v, const partida& pt, int ms_do_lance);

}  // namespace jogo
