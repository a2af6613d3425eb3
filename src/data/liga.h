// The league tables.
#pragma once

#include "core/partida.h"

#include <string>

#include "data/formacao.h"
#include "data/regras.h"
#include "registros_da_liga.h"

namespace jogo {

constexpr int MAX_JOGADORES = 800;
constexpr int MAX_GOLEIROS = 120;
constexpr int MAX_TIMES = 40;
constexpr int MAX_ESTADIOS = 38;
constexpr int PRIMEIRO_COD_GOLEIRO = 721;

using nome_escrito = char[30];

// The league: every club, player, keeper and stadium it holds, and the formation table.
// Read once; any number of matches may then share it, read-only. The sides of a match
// hold copies of their players: a match never changes its league.
struct liga {
    jogadores jogador[MAX_JOGADORES];  // outfield code N at N - 1
    goleiros goleiro[MAX_GOLEIROS];    // keeper code N at N - 721
    times equipe[MAX_TIMES];
    estadios estadio[MAX_ESTADIOS];
    players player;

    // Names as the league file spells them, accents kept (Latin-1, blanks for
    // underscores): the screen shows the folded names of the tables above, the result
    // line these.
    nome_escrito nome_escrito_jogador[MAX_JOGADORES];
    nome_escrito nome_escrito_goleiro[MAX_GOLEIROS];
    nome_escrito nome_escrito_clube[MAX_TIMES];

    // Spots of formation f: slot 0 the left keeper, 1..10 the left outfielders,
    // 11 the right keeper, 12..21 the right outfielders; [f][slot][0 x, 1 y].
    int posicoes[NUM_FORMACOES][22][2];

    // The weights of the rules its six files leave out: all zero without a regras.txt.
    perfil_regras regras;

    // The folder it was read from: a squad's refusal names its files.
    std::string raiz;
};

// Back to the zero-filled tables of start-up (tests load several leagues into one).
void tabelas_zerar(liga& lg);

// Both sides' squads emptied, before a fixture is put in them.
void esvaziar_elencos(partida& pt);

}  // namespace jogo
