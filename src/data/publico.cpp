// The day's attendance and gate income.
#include "data/publico.h"


#include "core/estado.h"
#include "data/tabelas.h"

namespace jogo {

void calcular_publico() {
    const estadios& e = estadio[equipe[lados[0].clube].home];
    // The supporters' share of the ground, in 64 bits so absurd data cannot
    // overflow; every result that fits an int is the same as in 32 bits.
    long long p = static_cast<long long>(player.apoiotorcida) * e.capacidade / 100;
    p += sorteio.abaixo(2000) - 1000;  // a thousand either way
    if (p > e.capacidade) p = e.capacidade;
    // A poor turnout becomes a small random crowd.
    if (p < 50) p = 50 + sorteio.abaixo(200);
    publico = static_cast<int>(p);
    renda = static_cast<float>(publico) * e.preco;
}

}  // namespace jogo
