// One frame of a watched match: the viewer's keys, a tick of the engine, what it told.
#pragma once

namespace jogo {

struct partida;
struct visor;

// Plays one frame; false when the program is to end (Escape, or full time).
bool quadro(visor& v, partida& pt);

// The sounds of what the engine told this tick, in the order it told them, and the
// boxes of the whistles. `ms_do_lance`: the game's time the tick was played at.
void sons_e_avisos(visor& v, const partida& pt, int ms_do_lance);

}  // namespace jogo
