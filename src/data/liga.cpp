// Emptying the league tables.
#include "data/liga.h"

#include <cstring>

#include "core/partida.h"

namespace jogo {

void tabelas_zerar(liga& lg) {
    // These members are true arrays, so sizeof spans the whole table: 800 names of 30 bytes, 24000
    // here.
    std::memset(lg.nome_escrito_jogador, 0, sizeof lg.nome_escrito_jogador);
    std::memset(lg.nome_escrito_goleiro, 0, sizeof lg.nome_escrito_goleiro);
    std::memset(lg.nome_escrito_clube, 0, sizeof lg.nome_escrito_clube);
    std::memset(lg.jogador, 0, sizeof lg.jogador);
    std::memset(lg.goleiro, 0, sizeof lg.goleiro);
    std::memset(lg.equipe, 0, sizeof lg.equipe);
    std::memset(lg.estadio, 0, sizeof lg.estadio);
    std::memset(&lg.player, 0, sizeof lg.player);
    std::memset(lg.posicoes, 0, sizeof lg.posicoes);
    // Assigned rather than memset, since the profile holds a string that zeroed bytes would
    // corrupt.
    lg.regras = perfil_regras{};
}

// por_elencos calls this before copying only the listed men; otherwise a shorter squad would keep
// the previous fixture's records past its end. The counts stay untouched here.
void esvaziar_elencos(partida& pt) {
    for (lado_da_partida& l : pt.lados) {
        std::memset(l.jogador, 0, sizeof l.jogador);
        std::memset(l.goleiro, 0, sizeof l.goleiro);
    }
}

}  // namespace jogo
