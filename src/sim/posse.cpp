// Possession: who holds the ball, and each side's share of the possession samples.
#include "sim/posse.h"

#include "sim/regras.h"

namespace jogo {

portador portador_da_bola(const partida& pt, int lado) {
    if (pt.lancamento == lance::bola_do_goleiro) {
        const goleiros& g = pt.lados[lado].goleiro[0];
        return {g.x, g.y, g.nome};
    }
    const jogadores& j = pt.lados[lado].jogador[pt.jogador_bola];
    return {j.x, j.y, j.nome};
}

// Truncated integer shares: 1 against 2 gives 33 and 66, so the two may add up to 99.
void percentuais_posse(int home, int away, int& posse1, int& posse2) {
    posse1 = (100 * home) / (home + away);
    posse2 = (100 * away) / (home + away);
}

}  // namespace jogo
