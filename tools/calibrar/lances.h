// The football under a season's score lines, read from the engine's own result lines
// (docs/resultado.md): where shots were struck and how they ended, who scored and who won
// the ball, and when the goals came.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace calibrar {

struct erro_linha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lines of play: 0 defence, 1 midfield, 2 attack, as a line's `linha` names them.
enum linha_de_jogo { DEFESA, MEIO, ATAQUE, NUM_LINHAS };

// Sums over the matches read.
struct lances {
    long long partidas = 0;
    long long gols = 0, gols_primeiro_tempo = 0;
    long long gols_por_linha[NUM_LINHAS] = {};
    long long chutes = 0, no_alvo = 0, bloqueados = 0, na_area = 0;
    long long gols_de_chute_na_area = 0, gols_de_chute_fora_da_area = 0;
    std::vector<double> distancias;  // each shot's metres to the middle of the goal
    long long desarmes = 0, desarmes_do_visitante = 0;
    long long desarmes_por_linha[NUM_LINHAS] = {};
    long long interceptacoes = 0;
};

// Adds a match's result line to `l`, and each goal to its scorer's tally in `gols_do_jogador`
// (by his code). A line with no "eventos" (a season's table) adds nothing and says false.
// Throws erro_linha for a line that cannot be read.
bool somar_linha(const std::string& linha, lances& l, std::map<int, int>& gols_do_jogador);

// The median of `v` (NaN when empty).
double mediana(std::vector<double> v);

}  // namespace calibrar
