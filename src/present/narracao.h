// The commentary line: composed from the match state each frame, then drawn.
#pragma once

struct BITMAP;

namespace jogo {

constexpr int TAMANHO_NARRACAO = 255;

// The line of this frame, from the state of play, the event timers and the names of
// the players involved. Keeps nothing between frames.
void compor_narracao(char (&narra)[TAMANHO_NARRACAO]);

// The line centred under the pitch in the colours of the side in possession.
void desenhar_narracao(BITMAP* b);

}  // namespace jogo
