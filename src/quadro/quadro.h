// One frame of the match: every step in its fixed order.
#pragma once

namespace jogo {

struct partida;

// Plays one frame; false when the program is to end (Escape, or full time).
bool quadro(partida& pt);

}  // namespace jogo
