// Stoppage time on the match clock.
#include "core/acrescimo.h"

#include <cstdio>

namespace jogo {

int minutos_de_acrescimo(int tempo, int minuto) {
    const int fim = fim_do_tempo(tempo);
    // In the first half minute 47 gives 2 and 45 gives 0; in the second, 47 is below 90 and gives
    // -1.
    return minuto >= fim ? minuto - fim : -1;
}

std::string relogio_do_jogo(int tempo, int minuto, int segundo) {
    char texto[32];
    const int acrescimo = minutos_de_acrescimo(tempo, minuto);
    // Zero is already stoppage time: 90:05 in the second half prints as "90+0:05".
    if (acrescimo < 0)
        std::snprintf(texto, sizeof texto, "%02d:%02d", minuto, segundo);
    else
        std::snprintf(texto, sizeof texto, "%d+%d:%02d", fim_do_tempo(tempo), acrescimo, segundo);
    return texto;
}

}  // namespace jogo
