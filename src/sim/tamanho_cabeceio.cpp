// The heading player grows for a moment, and the header ends.
#include "core/partida.h"
#include "sim/passos.h"

namespace jogo {

// A header restarts `cabecada`: for its first 350 ms the header's player grows to 55 x 55
// from his top-left corner. The header is over once that time has passed or the ball is
// no longer a shot in flight.
void tamanho_cabeceio(partida& pt) {
    if (pt.cabeceio && pt.cabecada <= 349) {
        pt.lados[pt.time_bola].tamanho[pt.jogador_bola] = 55;
    }
    if (pt.cabecada > 350 || pt.lancamento != lance::chute) {
        for (lado_da_partida& l : pt.lados)
            for (int& t : l.tamanho) t = 50;
        pt.cabeceio = false;
    }
}

}  // namespace jogo
