// Fixed places and times of the match that the rules, the drawing, the generated
// background and the tests share: the kick-off spot and sequence, the panels' fill seeds.
#pragma once

namespace jogo {

// The ball's kick-off spot on the centre of the pitch, where each half and each
// restart after a goal begin.
constexpr int BOLA_CENTRO_X = 377;
constexpr int BOLA_CENTRO_Y = 316;

// Each half opens with a kick-off sequence of this many ms: the match clock, the
// possession samples and the players' re-planning wait until `comeco` passes it.
constexpr int SEQUENCIA_SAIDA_MS = 16000;
// The kick-off whistle sounds in every frame from SEQUENCIA_SAIDA_MS up to this ms,
// both included, so a frame always falls inside the window.
constexpr int APITO_SAIDA_FIM_MS = SEQUENCIA_SAIDA_MS + 100;

// A pixel of the 800 x 700 match screen.
struct ponto_tela {
    int x, y;
};

// Seeds of the background's closed regions in the bottom strip, flood filled in club
// colours: each statistics panel's frame (second colour) and inside (first colour),
// and the two halves of the possession marker. The background must keep each seed
// inside its own region.
constexpr ponto_tela SEMENTE_MOLDURA_HOME{12, 644};
constexpr ponto_tela SEMENTE_INTERIOR_HOME{30, 644};
constexpr ponto_tela SEMENTE_MOLDURA_AWAY{621, 644};
constexpr ponto_tela SEMENTE_INTERIOR_AWAY{632, 664};
constexpr ponto_tela SEMENTE_MARCADOR_ESQUERDA{184, 664};
constexpr ponto_tela SEMENTE_MARCADOR_DIREITA{220, 664};

}  // namespace jogo
