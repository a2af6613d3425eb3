// What comes into a match from outside in one tick: the viewer's wish to leave it, and
// a manager's order. Nothing else steers a match: the same seed and the same commands
// at the same ticks play the same match anywhere.
#pragma once

namespace jogo {

// A manager's order to his side. Whoever takes orders from outside checks them first
// (ordem_valida): the engine plays only orders that can be played.
struct ordem {
    enum class tipo {
        nenhuma,
        formacao,      // side `lado` changes to formation `formacao` (0..5), its ten keeping their lines
        substituicao,  // side `lado` takes off the man at slot `sai` (0..9, or 10 its keeper) for `entra`
    };
    tipo o_que = tipo::nenhuma;
    int lado = 0;
    int formacao = 0;
    int sai = 0;    // an outfield slot 0..9, or GOLEIRO_NOS_NUMEROS (10) for the keeper
    int entra = 0;  // the code of a man on the side's bench: a keeper for the keeper only
};

struct comando {
    bool encerrar = false;  // the match is left here, before full time (the viewer's Escape)
    ordem do_tecnico;       // a manager's order, played at the start of the tick, before its play
};

}  // namespace jogo
