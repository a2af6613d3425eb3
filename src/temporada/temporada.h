// A division's seasons played headless, each match in a worker process of its own:
// the match lines, each season's table and the projection of many.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "temporada/tabela.h"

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
    std::string raiz = ".";     // the league's folder (achar_liga)
};

// A season that cannot be played as asked: a division with fewer than two clubs.
struct erro_temporada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A season's match as numbers, what its line tells: a side's goals and statistics panel
// (possession in whole percent as the line gives it).
struct lado_disputado {
    int gols, posse, chutes, passes_errados, impedimentos, desarmes;
};
struct jogo_disputado {
    int temporada;  // from 0
    int indice;     // the match's place in its season, from 0
    int rodada;
    std::uint32_t semente;
    int mandante, visitante;  // rows of the league's club table
    lado_disputado lados[2];
};

// Where the lines of a season run go, a line at a time (without its newline), and how
// far it is; and, for a caller that takes numbers, each match and table as they are.
struct destino_temporadas {
    // Takes one line of the output; "" or why it could not be written, which stops the run.
    std::function<std::string(const std::string& linha)> linha;
    // Each match once played, after its line (with `projetar` too); may be empty. "" or why
    // the run stops.
    std::function<std::string(const jogo_disputado& jogo)> jogo;
    // Each season's table, after its line: the season (from 0), its seed, the table and
    // the league's club-table row of each club by its place in the division (linha_tabela::clube).
    // May be empty. "" or why the run stops.
    std::function<std::string(int temporada, std::uint32_t semente, const std::vector<linha_tabela>& tabela,
                              const std::vector<int>& clubes_da_liga)>
        tabela;
    // After each match, in the order played: false stops the run. May be empty.
    std::function<bool(long long feitas, long long total)> progresso;
    // The last season's table as text, and the projection's, for a person.
    std::string texto_final;
};

// How a run stopped short: the message, and whether its destination asked for it.
struct falha_temporadas {
    std::string mensagem;
    bool interrompida = false;
};

// Plays the seasons over the league already read (only read from here on: threads play
// over it) and hands each line to `d`: every match's line, each season's table, the
// projection. Throws on data that would stop a match (a division short of clubs, a club
// that cannot field a side) before any match is played.
std::optional<falha_temporadas> jogar_temporadas(liga& lg, const opcoes_temporada& o, destino_temporadas& d);

// A run of seasons as the program shows it: the lines on `saida`, each flushed (a write
// that fails stops the run), a progress bar on a terminal's `erros`, then the text for a
// person, or why the run stopped. `jogar` plays the run into the destination it is given.
// Returns the exit status: 1 when the run stopped short.
int mostrar_temporadas(std::FILE* saida, std::FILE* erros,
                       const std::function<std::optional<falha_temporadas>(destino_temporadas&)>& jogar);

// The program's run: the league in data/ of the folder o.raiz, its warnings, the
// progress bar and the final table on `erros`, the lines on `saida`. Throws on broken data
// before any match is played. Returns the exit status: 1 when a match fails.
int jogar_temporadas(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros);

}  // namespace jogo
