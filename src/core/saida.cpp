// The kick-off of a half.
#include "core/saida.h"

namespace jogo {

void saida_do_tempo(int qual, int minuto, int lado) {
    periodo = qual;
    comeco = 0;
    min = minuto;
    seg = 0;

    time_bola = lado;
    jogador_bola = 9;
    lancamento = LANCE_SAIDA;
    // The free-kick hold has run out.
    falta = 3000;

    bola_no_centro();
    altura = largura = 50;
}

}  // namespace jogo
