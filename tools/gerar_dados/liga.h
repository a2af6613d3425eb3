// The default league in memory, in the game's own record types, and its six files.
#pragma once

#include <string>
#include <vector>

#include "data/liga.h"
#include "registros_da_liga.h"

namespace gerador {

constexpr int JOGADORES_POR_CLUBE = jogo::MAX_JOGADORES / jogo::MAX_TIMES;  // 7 defenders, 7 midfielders, 6 forwards
constexpr int GOLEIROS_POR_CLUBE = jogo::MAX_GOLEIROS / jogo::MAX_TIMES;

// Text fields hold Latin-1 bytes, blanks written as underscores, as the files carry them.
struct liga_gerada {
    std::vector<jogo::times> clubes;
    std::vector<jogo::jogadores> jogadores;  // record p is code p + 1
    std::vector<jogo::goleiros> goleiros;    // record p is code p + 721
    std::vector<jogo::estadios> estadios;
    jogo::players tecnico;
};

// Always the same league: every draw comes from fixed seeds.
liga_gerada montar_liga();

std::string texto_times(const liga_gerada& liga);
std::string texto_jogadores(const liga_gerada& liga);
std::string texto_goleiros(const liga_gerada& liga);
std::string texto_estadios(const liga_gerada& liga);
std::string texto_player(const liga_gerada& liga);
// The day's match of the default tree: the first two clubs.
std::string texto_lista_padrao(const liga_gerada& liga);
// The rules profile the default league plays: every weight, as `make calibrar` chose them.
std::string texto_regras();

}  // namespace gerador
