// The outer loop's steps while play stands still: a pause, a replay, a box open. The
// game's time does not move in them, so the match after is the one played without them.
#pragma once

#include "core/gravacao.h"

namespace jogo {

struct partida;
struct visor;

// Writes what came in at this tick to the recording being made, if one is.
void anotar(visor& v, const partida& pt, registro r);

// A pause begins before this tick; playing a recording, it stands `gravada` ticks.
void comecar_pausa(visor& v, int gravada = 0);
// A replay begins before this tick: asked for with R (`pedido`) or a goal's. Playing a
// recording, it is cut after `corte` pictures (-1: none). False when it shows nothing
// (replays off, or a viewer that draws nothing): it is over at once.
bool comecar_replay(visor& v, partida& pt, bool pedido, int corte = -1);

// One step of each; false when the program is to end.
bool passo_pausado(visor& v, partida& pt);
bool passo_replay(visor& v, partida& pt);
bool passo_caixa(visor& v);

// The match is left here, before full time (Escape): told to the engine, and written to
// a recording being made. Always false.
bool sair_da_partida(visor& v, partida& pt);

}  // namespace jogo
