// The kick-off of a half: clock, ball and possession, at the start and after half time.
#pragma once

#include "core/campo.h"
#include "core/partida.h"

namespace jogo {

// The ball at rest on the kick-off spot: its target is where it lies.
inline void bola_no_centro(partida& pt) {
    pt.bola.x = pt.bola.alvo_x = BOLA_CENTRO_X;
    pt.bola.y = pt.bola.alvo_y = BOLA_CENTRO_Y;
}

// Half `qual` (1 or 2) opens at `minuto`:00 with side
// `lado` (0 home, 1 away) to kick off: its forward 9 has the ball on the centre spot,
// and the clock stands still through the kick-off sequence. The line-up is the
// formation's business.
void saida_do_tempo(partida& pt, int qual, int minuto, int lado);

}  // namespace jogo
