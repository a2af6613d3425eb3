// The commentary line: composed from the match state each frame (drawn with the scene).
#pragma once

namespace jogo {

struct partida;

constexpr int TAMANHO_NARRACAO = 255;

// The line of this frame, from the state of play, the event timers and the names of
// the players involved. Keeps nothing between frames.
void compor_narracao(const partida& pt, char (&narra)[TAMANHO_NARRACAO]);

}  // namespace jogo
