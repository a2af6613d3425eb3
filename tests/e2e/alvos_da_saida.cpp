// Where the 22 bodies stand at the first half's kick-off, the home side in formation
// argv[1] and the away side in argv[2], as the game lines them up: one "x y" a line,
// the home keeper, home 0..9, the away keeper, away 0..9 (a body's top-left corner).
#include <cstdio>
#include <cstdlib>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: alvos_da_saida HOME_FORMATION AWAY_FORMATION\n");
        return 2;
    }
    // Static: both are large.
    static jogo::liga lg;
    static jogo::partida pt;
    jogo::zerar(lg);
    pt.lados[0].formacao = std::atoi(argv[1]);
    pt.lados[1].formacao = std::atoi(argv[2]);
    if (pt.lados[0].formacao < 0 || pt.lados[0].formacao >= jogo::NUM_FORMACOES || pt.lados[1].formacao < 0 ||
        pt.lados[1].formacao >= jogo::NUM_FORMACOES) {
        std::fprintf(stderr, "alvos_da_saida: formations are 0 to %d\n", jogo::NUM_FORMACOES - 1);
        return 2;
    }
    jogo::posiciona(pt, lg);
    std::printf("%d %d\n", pt.lados[0].alvo_goleiro[0], pt.lados[0].alvo_goleiro[1]);
    for (const auto& p : pt.lados[0].alvo) std::printf("%d %d\n", p[0], p[1]);
    std::printf("%d %d\n", pt.lados[1].alvo_goleiro[0], pt.lados[1].alvo_goleiro[1]);
    for (const auto& p : pt.lados[1].alvo) std::printf("%d %d\n", p[0], p[1]);
    return 0;
}
