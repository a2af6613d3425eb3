// One frame of the match: every step in its fixed order.
#pragma once

namespace jogo {

// Plays one frame; false when the program is to end (Escape, or full time).
bool quadro();

}  // namespace jogo
