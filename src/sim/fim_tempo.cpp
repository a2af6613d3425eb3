// The referee's whistles: half time, with the change of ends and the away side's
// kick-off, and full time.
#include "core/saida.h"
#include "data/formacao.h"
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

bool reiniciou(const partida& pt) { return ocorreu_neste_tique(pt, ocorrido::tipo::reinicio); }

// The second half starts at 45:00, away kick-off, ball still on the centre spot.
void saida_do_segundo_tempo(partida& pt) {
    saida_do_tempo(pt, 2, 45, 1);
    // Ends change: the away side now defends the left goal and kicks off.
    alinhar(pt, *pt.liga, 1);
}

}  // namespace

// Play restarting after a goal in this tick holds half time back a tick: the screen
// replays the goal then, before the whistle.
void fim_tempo(partida& pt) {
    if (!(pt.min > 45 && bola_no_meio(pt) && !reiniciou(pt) && primeiro_tempo(pt))) return;
    ocorreu(pt, ocorrido::tipo::intervalo, -1);
    saida_do_segundo_tempo(pt);
}

// The referee waits for the ball in the middle zone before ending the match, and, as
// at half time, not in the tick play restarts after a goal: a goal in the last minutes
// is replayed too.
bool fim_de_jogo(partida& pt) {
    if (!(pt.min > 90 && bola_no_meio(pt) && !reiniciou(pt))) return false;
    pt.apito_final = true;
    ocorreu(pt, ocorrido::tipo::fim_de_jogo, -1);
    return true;
}

}  // namespace jogo
