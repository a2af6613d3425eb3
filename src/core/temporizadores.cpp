// The timer callbacks. The platform fires them from its clock readings, on the
// frame's own thread, as the game's time passes.
#include "core/temporizadores.h"

#include "core/campo.h"
#include "core/estado.h"

namespace jogo {

const temporizador temporizadores[5] = {
    {conta_fps, 1000, nullptr}, {tempo_jogo, 50, nullptr}, {variar, 500, nullptr},
    {roubar, 1, roubar_vezes},  {variar2, 200, nullptr},
};

void conta_fps() {
    mostrafps = fps;
    fps = 0;
    ++segundos_em_jogo;
}

// One match second every 50 ms, so a match minute lasts 3 s. The clock stands
// still through the kick-off sequence of each half.
void tempo_jogo() {
    if (comeco > SEQUENCIA_SAIDA_MS) ++seg;
    if (seg == 60) {
        ++min;
        seg = 0;
    }
}

// Possession is counted in half-second samples of play, leaving out the kick-off
// sequences and the celebration between a goal and its restart.
void variar() {
    variacao = variacao == 0 ? 1 : 0;
    if (golaco || comeco <= SEQUENCIA_SAIDA_MS) return;
    if (time_bola == 0 || time_bola == 1) ++lados[time_bola].posse;
}

void roubar() { roubar_vezes(1); }

void roubar_vezes(int vezes) {
    roubada += vezes;
    tiro_meta += vezes;
    tempo_gol += vezes;
    falta += vezes;
    cabecada += vezes;
    comeco += vezes;
    traveou += vezes;
}

void variar2() { variacao2 = variacao2 == 0 ? 1 : 0; }

}  // namespace jogo
