// One frame of the match: every step in its fixed order.
#pragma once

namespace jogo {

struct partida;

// Plays one frame; false when the program is to end (Escape, or full time).
bool quadro(partida& pt);

// The sounds of what the rules told this frame, in the order they told it, and the
// boxes of the whistles.
void sons_e_avisos(partida& pt);

}  // namespace jogo
