// Every kind of event the rules tell, listed once. The kinds the result line lists carry
// their name in the line's "eventos" (docs/resultado.md) and their number in the C
// interface (include/partida.h's PARTIDA_EVENTO_*, checked against this list where the
// library is built); the rest are only heard, counted or told by the commentary.
//
// Both numbers and names are published: a kind keeps them for good, and a new one takes
// the next number.
#pragma once

// X(name in the line, the C constant's suffix, its C number)
#define JOGO_EVENTOS_DA_LINHA(X)              \
    X(gol, GOL, 0)                            \
    X(chute_fora, CHUTE_FORA, 1)              \
    X(trave, TRAVE, 2)                        \
    X(defesa, DEFESA, 3)                      \
    X(impedimento, IMPEDIMENTO, 4)            \
    X(desarme, DESARME, 5)                    \
    X(interceptacao, INTERCEPTACAO, 6)        \
    X(intervalo, INTERVALO, 7)                \
    X(fim_de_jogo, FIM_DE_JOGO, 8)            \
    X(formacao, FORMACAO, 9)                  \
    X(substituicao, SUBSTITUICAO, 10)         \
    X(chute, CHUTE, 11)

// X(name): kinds the line does not list.
#define JOGO_EVENTOS_DO_JOGO(X) \
    X(passe)                    \
    X(cruzamento)               \
    X(disputa)                  \
    X(reinicio)

namespace jogo {

// The kinds, each listed in the line numbered as the C interface numbers it. What each
// tells of its players: ocorrido (core/partida.h) for the rules, docs/resultado.md for
// the line.
enum class tipo_evento : int {
#define JOGO_X(nome, C, numero) nome = numero,
    JOGO_EVENTOS_DA_LINHA(JOGO_X)
#undef JOGO_X
#define JOGO_X(nome) nome,
    JOGO_EVENTOS_DO_JOGO(JOGO_X)
#undef JOGO_X
};

// How many kinds the line lists: they are numbered 0 to this less one.
constexpr int NUM_EVENTOS_DA_LINHA = 0
#define JOGO_X(nome, C, numero) +1
    JOGO_EVENTOS_DA_LINHA(JOGO_X)
#undef JOGO_X
    ;

#define JOGO_X(nome, C, numero) \
    static_assert(numero >= 0 && numero < NUM_EVENTOS_DA_LINHA, "the line's kinds are numbered 0, 1, 2... in turn");
JOGO_EVENTOS_DA_LINHA(JOGO_X)
#undef JOGO_X
#define JOGO_X(nome)                                                                  \
    static_assert(static_cast<int>(tipo_evento::nome) >= NUM_EVENTOS_DA_LINHA, \
                  "the kinds the line does not list are numbered after those it does");
JOGO_EVENTOS_DO_JOGO(JOGO_X)
#undef JOGO_X

// Whether the result line lists events of this kind.
constexpr bool na_linha(tipo_evento t) {
    return static_cast<int>(t) >= 0 && static_cast<int>(t) < NUM_EVENTOS_DA_LINHA;
}

// The kind's name in the result line, "" for a kind it does not list.
constexpr const char* nome_do_evento(tipo_evento t) {
    switch (t) {
#define JOGO_X(nome, C, numero) \
    case tipo_evento::nome: return #nome;
        JOGO_EVENTOS_DA_LINHA(JOGO_X)
#undef JOGO_X
        default: return "";
    }
}

}  // namespace jogo
