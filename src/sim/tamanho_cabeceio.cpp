// The heading player grows for a moment, and the header ends.
#include "core/estado.h"
#include "sim/passos.h"

namespace jogo {

// A header restarts `cabecada`: for its first 350 ms the header's player grows to 55 x 55
// from his top-left corner. The header is over once that time has passed or the ball is
// no longer a shot in flight.
void tamanho_cabeceio() {
    if (cabeceio && cabecada <= 349) {
        lados[time_bola].tamanho[jogador_bola] = 55;
    }
    if (cabecada > 350 || lancamento != LANCE_CHUTE) {
        for (lado_da_partida& l : lados)
            for (int& t : l.tamanho) t = 50;
        cabeceio = false;
    }
}

}  // namespace jogo
