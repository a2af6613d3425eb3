// Storage of the league tables.
#include "data/tabelas.h"

#include <cstring>

#include "core/estado.h"

namespace jogo {

// Keeps the single copy of the league's tables for the whole program, in fixed-size arrays that
// start zeroed because their storage is static. Between leagues tabelas_zerar restores that state,
// and it ends with esvaziar_elencos, which also runs alone when just the squads must go.
jogadores jogador[MAX_JOGADORES];
goleiros goleiro[MAX_GOLEIROS];
times equipe[MAX_TIMES];
estadios estadio[MAX_ESTADIOS];
players player;

nome_escrito nome_escrito_jogador[MAX_JOGADORES];
nome_escrito nome_escrito_goleiro[MAX_GOLEIROS];
nome_escrito nome_escrito_clube[MAX_TIMES];

void tabelas_zerar() {
    std::memset(nome_escrito_jogador, 0, sizeof nome_escrito_jogador);
    std::memset(nome_escrito_goleiro, 0, sizeof nome_escrito_goleiro);
    std::memset(nome_escrito_clube, 0, sizeof nome_escrito_clube);
    std::memset(jogador, 0, sizeof jogador);
    std::memset(goleiro, 0, sizeof goleiro);
    std::memset(equipe, 0, sizeof equipe);
    std::memset(estadio, 0, sizeof estadio);
    std::memset(&player, 0, sizeof player);
    esvaziar_elencos();
}

// Other members of each side keep their values.
void esvaziar_elencos() {
    for (lado_da_partida& l : lados) {
        std::memset(l.jogador, 0, sizeof l.jogador);
        std::memset(l.goleiro, 0, sizeof l.goleiro);
    }
}

}  // namespace jogo
