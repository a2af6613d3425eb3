// One frame of the match: every step in its fixed order.
#pragma once

namespace jogo {

// Plays one frame; false when the program is to end (Escape, or full time).
bool quadro();

// Whether the frame draws the screen and records the replay. A headless match that
// only wants its result leaves both out: the same steps run in the same order on the
// same clock, and nothing is drawn.
extern bool quadro_desenha;

// The final whistle has been blown: the match was played to its end.
extern bool apito_final;

}  // namespace jogo
