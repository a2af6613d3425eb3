// A division's seasons played headless, each match in a worker process of its own:
// the match lines, each season's table and the projection of many.
#pragma once

#include <cstdint>
#include <cstdio>

namespace jogo {

struct partida;
struct liga;

struct opcoes_temporada {
    int divisao = 1;
    std::uint32_t semente = 0;  // the first season's; the next ones follow it
    int temporadas = 1;
    bool projetar = false;  // tables and a projection only, no match lines
    int processos = 1;      // matches played at once
    bool em_processos = false;  // each in a process of its own, not on a thread
};

// Plays the seasons of the league in data/ of the working directory and prints them
// on `saida`; progress and the final table go to `erros`. Throws on broken data before
// any match is played. Returns the exit status: 1 when a match's process fails.
int jogar_temporadas(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros);

}  // namespace jogo
