// Storage of the league tables and squads.
#include "data/tabelas.h"

#include <cstring>

namespace jogo {

jogadores jogador[MAX_JOGADORES];
goleiros goleiro[MAX_GOLEIROS];
times equipe[MAX_TIMES];
estadios estadio[MAX_ESTADIOS];
players player;

jogadores jogadorhome[MAX_ELENCO_LINHA];
goleiros goleirohome[MAX_ELENCO_GOL];
jogadores jogadoraway[MAX_ELENCO_LINHA];
goleiros goleiroaway[MAX_ELENCO_GOL];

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
    std::memset(jogadorhome, 0, sizeof jogadorhome);
    std::memset(goleirohome, 0, sizeof goleirohome);
    std::memset(jogadoraway, 0, sizeof jogadoraway);
    std::memset(goleiroaway, 0, sizeof goleiroaway);
}

}  // namespace jogo
