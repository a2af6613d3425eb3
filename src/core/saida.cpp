// The kick-off of a half.
#include "core/saida.h"

namespace jogo {

void saida_do_tempo(partida& pt, int qual, int minuto, int lado) {
    pt.periodo = qual;
    reiniciar(pt, pt.comeco);
    pt.min = minuto;
    pt.seg = 0;

    pt.time_bola = lado;
    pt.jogador_bola = 9;
    pt.lancamento = lance::saida;
    // The free-kick hold has run out.
    reiniciar(pt, pt.falta, 3000);

    bola_no_centro(pt);
    pt.bola.altura = pt.bola.largura = 50;
}

}  // namespace jogo
