// fim_tempo: half time, with the change of ends and the away side's kick-off.
#include <cstring>

#include "core/plataforma.h"
#include "data/formacao.h"
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The second half starts at 45:00, away kick-off, ball still on the centre spot.
void saida_do_segundo_tempo() {
    std::strcpy(periodo, "Segundo Tempo");
    // The clock stands still again through the kick-off sequence.
    comeco = 0;
    min = 45;
    seg = 0;

    time_bola = 1;
    jogador_bola = 9;
    lancamento = LANCE_SAIDA;
    falta = 3000;

    bola_no_centro();
    altura = largura = 50;

    // Ends change: the away side now defends the left goal and kicks off.
    alinhar(1);
    toca_inicio = true;
}

}  // namespace

// A goal replay still to be shown holds half time back. The clock keeps running
// while the box is open; resetting it afterwards drops that time.
void fim_tempo() {
    if (!(min > 45 && bola_no_meio() && !fazreplay && primeiro_tempo())) return;
    plat->mensagem("Fim do Primeiro Tempo");
    saida_do_segundo_tempo();
}

}  // namespace jogo
