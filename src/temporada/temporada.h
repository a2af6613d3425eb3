// A division's season played headless: the fixture list, the table, the worker
// processes that play the matches, and the projection of many seasons.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace jogo {

// One match of the fixture list; the clubs are places 0..n-1 in the division's list.
struct confronto {
    int rodada;  // from 1
    int mandante, visitante;
};

// The double round robin of n clubs by the circle method, in the order played: every
// club meets every other once at home and once away, at most once a round (with an
// odd n one club rests each round); the second half repeats the first with home and
// away swapped. Venues alternate as far as the method allows: in each half a club is
// at home about half its matches, and never more than three in a row (four with an odd n).
std::vector<confronto> calendario(int n);

// The seed of the match at place `indice` of the season played from `semente`: the
// two mixed together (splitmix64), so neighbouring seasons share no match.
std::uint32_t semente_da_partida(std::uint32_t semente, int indice);

struct placar {
    int mandante, visitante;
};

struct linha_tabela {
    int posicao;       // from 1
    int clube;         // the club's place in the division's list
    std::string nome;  // UTF-8
    int jogos, vitorias, empates, derrotas, gols_pro, gols_contra, saldo, pontos;
};

// The table after these matches (placares[i] is jogos[i]'s score): three points a
// win, one a draw; ordered by points, then goal difference, then goals scored, then
// name. `nomes` are the clubs' names (UTF-8) by place.
std::vector<linha_tabela> classificar(const std::vector<std::string>& nomes, const std::vector<confronto>& jogos,
                                      const std::vector<placar>& placares);

// {"tabela":[{"posicao":1,"clube":...,"pontos":...},...]}
std::string tabela_json(const std::vector<linha_tabela>& tabela);
// The same for people, one club a line under a heading.
std::string tabela_texto(const std::vector<linha_tabela>& tabela);

// The text tables line names up by characters, not bytes: the width of UTF-8 text,
// and the text padded with blanks to `largura` characters.
std::size_t largura_utf8(const std::string& s);
std::string alinhado(const std::string& s, std::size_t largura);

// What a number of seasons of one division made of each club: counts only, so the
// projections of separate runs add up.
struct projecao_clube {
    std::string nome;  // UTF-8
    long long titulos = 0, quatro_primeiros = 0, quatro_ultimos = 0, soma_pontos = 0, soma_posicoes = 0;
};
struct projecao {
    int divisao = 0;
    long long temporadas = 0;
    std::vector<projecao_clube> clubes;
};

// Adds one season's final table.
void somar_temporada(projecao& p, const std::vector<linha_tabela>& tabela);
// Adds another run's projection of the same division and clubs; throws
// std::runtime_error saying what differs.
void somar(projecao& p, const projecao& outra);
// {"projecao":{"divisao":D,"temporadas":K,"clubes":[...]}}: each club's counts and
// the shares and means they give, the clubs by mean position.
std::string projecao_json(const projecao& p);
std::string projecao_texto(const projecao& p);
// A line projecao_json wrote; throws std::runtime_error saying what is wrong.
projecao ler_projecao(const std::string& linha);

// partida --juntar: the sum of the projection lines read from `entrada` (blank lines
// and {"tabela":...} lines are passed over) as one line on `saida`. Returns the exit
// status: 1, after a message naming the line, on anything else.
int juntar_projecoes(std::FILE* entrada, std::FILE* saida, std::FILE* erros);

struct opcoes_temporada {
    int divisao = 1;
    std::uint32_t semente = 0;  // the first season's; the next ones follow it
    int temporadas = 1;
    bool projetar = false;  // tables and a projection only, no match lines
    int processos = 1;      // matches played at once, each in a process of its own
};

// Plays the seasons of the league in data/ of the working directory and prints them
// on `saida`; progress and the final table go to `erros`. Throws on broken data before
// any match is played. Returns the exit status: 1 when a match's process fails.
int jogar_temporadas(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros);

}  // namespace jogo
