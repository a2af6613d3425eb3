// The texts of the top strip that the frame draws before the panels: where each
// begins and the most characters it can show. The background bakes in only the
// panels that none of them can reach.
#pragma once

namespace jogo {

struct texto_topo {
    int x, y;
    int caracteres;
};

constexpr texto_topo TOPO_FPS{730, 15, 16};      // "FPS: " and an int
constexpr texto_topo TOPO_RELOGIO{620, 50, 22};  // "Tempo de Jogo: " and two fields of three at most
constexpr texto_topo TOPO_PERIODO{645, 65, 39};  // the half's name

constexpr texto_topo TEXTOS_DO_TOPO[] = {TOPO_FPS, TOPO_RELOGIO, TOPO_PERIODO};

}  // namespace jogo
