// The day's attendance and gate income.
#include "data/publico.h"

#include "core/partida.h"
#include "data/liga.h"

namespace jogo {

void calcular_publico(partida& pt, liga& lg) {
    const estadios& e = lg.estadio[lg.equipe[pt.lados[0].clube].home];
    // The supporters' share of the ground, in 64 bits so absurd data cannot
    // overflow; every result that fits an int is the same as in 32 bits.
    long long p = static_cast<long long>(lg.player.apoiotorcida) * e.capacidade / 100;
    p += pt.sorteio.abaixo(2000) - 1000;  // a thousand either way
    if (p > e.capacidade) p = e.capacidade;
    // A poor turnout becomes a small random crowd.
    if (p < 50) p = 50 + pt.sorteio.abaixo(200);
    pt.publico = static_cast<int>(p);
    pt.renda = static_cast<float>(pt.publico) * e.preco;
}

}  // namespace jogo
