// fim_tempo: half time, with the change of ends and the away side's kick-off.
#include "core/saida.h"
#include "data/formacao.h"
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The second half starts at 45:00, away kick-off, ball still on the centre spot.
void saida_do_segundo_tempo() {
    saida_do_tempo(2, 45, 1);
    // Ends change: the away side now defends the left goal and kicks off.
    alinhar(1);
    toca_inicio = true;
}

}  // namespace

// A goal replay still to be shown holds half time back. The frame shows the half-time
// box the rules ask for; the game's time stands still while it is open.
void fim_tempo() {
    if (!(min > 45 && bola_no_meio() && !fazreplay && primeiro_tempo())) return;
    caixa_intervalo = true;
    saida_do_segundo_tempo();
}

}  // namespace jogo
