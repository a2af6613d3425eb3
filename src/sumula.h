// The match sheet: what happened in a match, noted frame by frame from the match
// state, for the result line at full time and the statistics report.
#pragma once

#include <string>
#include <vector>

namespace jogo {

struct gol_marcado {
    int lado;  // 0 home, 1 away
    std::string autor;
    int minuto;  // the match clock's minute when the ball crossed the line
};

// The figures of one side's statistics panel.
struct painel_lado {
    int posse, chutes, passes_errados, impedimentos, desarmes;
};

struct sumula {
    int passes = 0, cruzamentos = 0, passes_errados = 0, interceptacoes = 0;
    int duelos = 0, desarmes = 0, chutes = 0, cabeceios = 0, gols = 0;
    int traves = 0, tiros_de_meta = 0, defesas = 0, impedimentos = 0;
    std::vector<gol_marcado> gols_marcados;
};

// Watches the match state between frames and notes each event once.
class anotador {
public:
    // Starts from the state as it stands (call after the start-up).
    void comecar();
    // Called after every frame.
    void observar();
    const sumula& folha() const { return folha_; }

private:
    struct retrato {
        int lancamento, score1, score2, chutes, passes_errados, desarmes, impedimentos;
        int traveou, tiro_meta;
    };
    static retrato tirar();
    retrato antes_{};
    sumula folha_;
};

painel_lado painel_do_lado(int lado);

// A JSON string: from 8-bit Latin-1 league text, and from UTF-8.
std::string texto_json(const char* latin1);
std::string texto_json_utf8(const std::string& utf8);

// One line of JSON: the clubs, the score, the scorers with their minute and both
// panels' figures. Names are written as UTF-8.
std::string sumula_json(const sumula& s);

}  // namespace jogo
