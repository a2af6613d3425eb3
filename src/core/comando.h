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
        formacao,  // side `lado` changes to formation `formacao` (0..5), its ten keeping their lines
    };
    tipo o_que = tipo::nenhuma;
    int lado = 0;
    int formacao = 0;
};

struct comando {
    bool encerrar = false;  // the match is left here, before full time (the viewer's Escape)
    ordem do_tecnico;       // a manager's order, played at the start of the tick, before its play
};

}  // namespace jogo
