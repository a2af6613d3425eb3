// The projection of many seasons of a division: counts that add up season by season
// and run by run, written as one JSON line and read back (partida --juntar).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "temporada/tabela.h"

namespace jogo {

// What a number of seasons of one division made of each club: counts only, so the
// projections of separate runs add up, club by club by its code.
struct projecao_clube {
    int cod = 0;       // the club's code in times.txt
    std::string nome;  // as the league spells it, UTF-8
    long long titulos = 0, quatro_primeiros = 0, quatro_ultimos = 0, soma_pontos = 0, soma_posicoes = 0;
};
// Seeds first..last, both included. A season is named by its seed, so the seeds a
// projection counts tell whether two runs played the same season.
struct faixa_sementes {
    std::uint32_t primeira, ultima;
};
struct projecao {
    int divisao = 0;
    long long temporadas = 0;
    std::vector<faixa_sementes> sementes;  // in order, apart, one seed a season
    std::vector<projecao_clube> clubes;
};

// Adds the final table of the season played from `semente`.
void somar_temporada(projecao& p, const std::vector<linha_tabela>& tabela, std::uint32_t semente);
// Adds another run's projection of the same division and clubs (the same codes with the
// same names), and of other seeds; throws std::runtime_error saying what differs or
// which seeds both count.
void somar(projecao& p, const projecao& outra);
// {"projecao":{"divisao":D,"temporadas":K,"sementes":[[A,B],...],"clubes":[...]}}: the
// seeds counted, each club's counts and the shares and means they give, the clubs by
// mean position.
std::string projecao_json(const projecao& p);
std::string projecao_texto(const projecao& p);
// A line projecao_json wrote; throws std::runtime_error saying what is wrong.
projecao ler_projecao(const std::string& linha);

// partida --juntar: the sum of the projection lines read from `entrada` (blank lines
// and {"tabela":...} lines are passed over) as one line on `saida`. Returns the exit
// status: 1, after a message naming the line, on anything else.
int juntar_projecoes(std::FILE* entrada, std::FILE* saida, std::FILE* erros);

}  // namespace jogo
