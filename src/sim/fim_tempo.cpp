// The referee's whistles: half time, with the change of ends and the away side's
// kick-off, and full time.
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
}

}  // namespace

// A goal replay still to be shown holds half time back. The frame shows the half-time
// box for the whistle; the game's time stands still while it is open.
void fim_tempo(partida& pt) {
    if (!(pt.min > 45 && bola_no_meio(pt) && !pt.fazreplay && primeiro_tempo(pt))) return;
    ocorreu(pt, ocorrido::tipo::intervalo, -1);
    saida_do_segundo_tempo(pt);
}

// The referee waits for the ball in the middle zone before ending the match, and, as
// at half time, for a goal's replay still to be shown: a goal in the last minutes is
// replayed too.
bool fim_de_jogo(partida& pt) {
    if (!(pt.min > 90 && bola_no_meio(pt) && !pt.fazreplay)) return false;
    pt.apito_final = true;
    ocorreu(pt, ocorrido::tipo::fim_de_jogo, -1);
    return true;
}

}  // namespace jogo
