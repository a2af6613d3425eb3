// A side's squad for a match, by its men's codes, is checked one way wherever it comes from
// (the day's fixture file, a squad a game hands the C interface) and refused with one set of
// messages: each caller names the place its own way (a file's record and field, a struct's
// field), and the reason after it is the same.
#pragma once

#include <string>

#include "data/formato.h"

namespace jogo {

struct liga;

// The names a caller gives a squad's fields in its messages.
struct campos_do_elenco {
    std::string num_goleiros, num_jogadores;  // the counts
    std::string goleiros, jogadores;          // the lists: a place in one is <lista>[i]
    int clube_dado;                           // the place the side's club was given by
};

// A squad's fault: the field, and why. No fault: `campo` is empty.
struct recusa_do_elenco {
    std::string campo, motivo;
};

// The first fault of the squad of the club at row `clube` of the league's tables, in this
// order: the two counts (FAIXA_NUM_GOLEIROS, FAIXA_NUM_JOGADORES); then the keepers, then the
// outfielders, place by place: a code that is no man of that list of the club's, then a man
// listed at an earlier place. Any int may come in as a code.
recusa_do_elenco conferir_escalacao(const liga& lg, int clube, const int* goleiros, int num_goleiros,
                                    const int* jogadores, int num_jogadores, const campos_do_elenco& campos);

}  // namespace jogo
