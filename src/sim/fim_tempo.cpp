// fim_tempo: half time, with the change of ends and the away side's kick-off.
#include "core/saida.h"
#include "data/formacao.h"
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The second half starts at 45:00, away kick-off, ball still on the centre spot.
void saida_do_segundo_tempo(partida& pt) {
    saida_do_tempo(pt, 2, 45, 1);
    // Ends change: the away side now defends the left goal and kicks off.
    alinhar(pt, *pt.liga, 1);
    pt.toca_inicio = true;
}

}  // namespace

// A goal replay still to be shown holds half time back. The frame shows the half-time
// box the rules ask for; the game's time stands still while it is open.
void fim_tempo(partida& pt) {
    if (!(pt.min > 45 && bola_no_meio(pt) && !pt.fazreplay && primeiro_tempo(pt))) return;
    pt.caixa_intervalo = true;
    saida_do_segundo_tempo(pt);
}

}  // namespace jogo
