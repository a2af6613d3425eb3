// The real leagues' match files (ligas_reais/, one CSV a season, football-data.co.uk's
// columns) read into matches, and the figures calibrar sets beside the engine's worked
// out from them.
#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace calibrar {

// A file that is not one of the match files: the message names the file, the line and the field.
struct erro_ligas_reais : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The numeric columns read, in the files' order (H home side, A away side): full-time and
// half-time goals, shots, shots on target, fouls committed, corners, yellow and red cards.
enum coluna { FTHG, FTAG, HTHG, HTAG, HS, AS, HST, AST, HF, AF, HC, AC, HY, AY, HR, AR, NUM_COLUNAS };

constexpr int FALTA = -1;  // a column the row lacks: empty, or past the end of a short row

struct partida_real {
    std::string casa, fora;  // the clubs' names; empty where the row lacks them
    int numeros[NUM_COLUNAS];  // by coluna; FALTA where the row lacks it
};

struct temporada_real {
    std::string liga;  // the file name's league, "premier-league"
    int ano = 0;       // the year the season starts: 2018 for "1819"
    std::vector<partida_real> partidas;
};

// A season's file, `nome` naming it in the messages. The first line names the columns
// (any order, any of the files' own, HomeTeam, AwayTeam, FTHG and FTAG among them); each
// later line is a match. Empty lines are skipped. A malformed file is refused.
std::vector<partida_real> ler_partidas(std::istream& in, const std::string& nome);

// Every `<league>-season-<YYYY>.csv` of `pasta` (other files ignored), by league and year.
std::vector<temporada_real> ler_pasta(const std::filesystem::path& pasta);

// The figures of a set of seasons, each over the rows that have the columns it needs (NaN
// where none has them). Rates a match and shares are over all the set's matches together;
// the table's figures are means over its seasons, each club's points scaled to 38 matches
// (points a match x 38), so a division of 18 clubs or a season cut short counts alike.
struct figuras_reais {
    long long partidas = 0;  // with both full-time scores
    double gols, parte_casa;                               // goals a match; home share, %
    double vitorias_casa, empates, vitorias_fora, zero_a_zero;  // % of the matches
    double parte_primeiro_tempo;                           // share of the goals scored before half time, %
    double chutes, chutes_no_alvo, parte_no_alvo;          // both sides' a match; on target, %
    double faltas, escanteios, amarelos, vermelhos;        // both sides' a match
    double campeao, lanterna, desvio_pontos;               // 38-match points; sd over the clubs
};
figuras_reais calcular_figuras(const std::vector<const temporada_real*>& temporadas);

// A season's table by its clubs' points: the champion's, the bottom club's, and their
// spread (the standard deviation over the clubs). The engine's tables and the real ones
// are read alike.
struct pontos_da_tabela {
    double campeao, lanterna, desvio;
};
pontos_da_tabela resumir_tabela(const std::vector<double>& pontos);

}  // namespace calibrar
