// The match sheet: what happened in a match, noted frame by frame from what the rules
// state, for the result line at full time. Its figures are not the sheet's to count: the
// match counts them from the same events as they are told (core/contagem.h).
#pragma once

#include <string>
#include <vector>

#include "comum/escritor_json.h"
#include "core/metros.h"
#include "core/partida.h"

namespace jogo {

struct gol_marcado {
    int lado;             // 0 home, 1 away
    int cod;              // the scorer's code, as jogadores.txt gives it
    std::string autor;    // his name as the league spells it (Latin-1)
    int tempo;            // the half: 1 or 2
    int minuto, segundo;  // the match clock when the ball crossed the line
};

// The figures of one side's statistics panel.
struct painel_lado {
    int posse, chutes, passes_errados, impedimentos, desarmes;
};

// One event of the match, as the result line lists them: of a kind it lists (na_linha).
struct evento {
    int tempo;            // the half: 1 or 2
    int minuto, segundo;  // the match clock when it happened
    int lado;             // 0 home, 1 away, -1 neither (the whistles)
    tipo_evento tipo;
    std::vector<int> jogadores;  // codes of the players involved, the one who acted first
    int formacao = -1;           // a change of shape's new formation
    // Where it happened (a shot, and how it ended; a save, a tackle, a ball cut out), in
    // metres as the side `lado` attacks (core/metros.h); not for the other kinds.
    bool tem_lugar = false;
    lugar_m lugar{0, 0};
    bool de_cabeca = false;  // a shot that was a header
    bool bloqueio = false;   // a ball cut out that was a shot
    bool rebote = false;     // a save of a shot the keeper parried loose
};

struct sumula {
    std::vector<gol_marcado> gols_marcados;
    std::vector<evento> eventos;
};

// Notes what the rules told in each frame.
class anotador {
public:
    // A blank sheet (call after the start-up).
    void comecar(const partida& pt);
    // Called after every frame.
    void observar(const partida& pt);
    const sumula& folha() const { return folha_; }

private:
    void anotar(const partida& pt, const ocorrido& o, int lado, std::vector<int> jogadores);
    sumula folha_;
    int chutador_[2] = {0, 0};  // code of each side's last shooter, 0 before any shot
    int ultimo_chute_ = -1;     // the side that shot last
};

painel_lado painel_do_lado(const partida& pt, int lado);

// Each side's share of possession in whole percent, adding up to 100: the nearer whole
// number for the home side, the rest for the away side. (The panel on screen shows
// both shares rounded down.)
void posse_inteira(const partida& pt, int& casa, int& fora);

// The code of the player at outfield slot `slot` of side `lado`, or of its keeper
// at GOLEIRO_NOS_NUMEROS.
int codigo_do_jogador(const partida& pt, int lado, int slot);

// A player's name as the league spells it (Latin-1), found by his code; "" for none.
const char* nome_escrito_de(const partida& pt, int cod, bool goleiro);

// A man a side fielded, as the result line lists him: his code, shirt and line (-1 for
// a keeper), his figures and what he had left to run on, and the substitutions that
// brought him on and took him off (none: he started, or played on to the end). Its
// pointers are into the match.
struct homem_da_sumula {
    int cod;
    bool goleiro;
    int numero, posicao;
    const numeros_jogador* numeros;
    float folego;
    const substituicao_feita* entrou;
    const substituicao_feita* saiu;
};

// Side `lado`'s men as the line lists them: the eleven who started, the keeper first, then
// each outfield place in its slot's order at the end (a man who went off where the last of
// the men who took his place ends); then the men who came on, in the order they came.
// Without substitutions, the eleven on the pitch in their slots' order.
std::vector<homem_da_sumula> homens_do_lado(const partida& pt, int lado);

// One line of JSON: the match's seed, the clubs, the score, the scorers with their
// codes and the moment they scored, both panels' figures, then the clubs' codes, names and formations, the
// crowd, every starter and every man who came on with his own figures, and the events in order. Names are
// written as UTF-8. docs/resultado.md describes every key.
std::string sumula_json(const partida& pt, const sumula& s, unsigned semente);

}  // namespace jogo
