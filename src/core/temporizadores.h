// The five periodic callbacks that advance the time-based parts of the match state.
#pragma once

namespace jogo {

struct partida;
class plataforma;

void conta_fps(partida& pt);                // every 1000 ms: the frame rate of the last second
void tempo_jogo(partida& pt);               // every 50 ms: the match clock
void variar(partida& pt);                   // every 500 ms: drawing order toggle, possession samples
void roubar(partida& pt);                   // every 1 ms: the millisecond counters
void roubar_vezes(partida& pt, int vezes);  // `vezes` calls of roubar at once
void variar2(partida& pt);                  // every 200 ms: the blink toggle

// Installed in this order, with these periods.
struct temporizador {
    void (*funcao)(partida& pt);
    int periodo_ms;
    void (*varias)(partida& pt, int vezes);  // the same as that many calls of funcao, or none
};
extern const temporizador temporizadores[5];

// Installs the five on `plat` as timers of match `pt`: they move its counters.
void instalar_temporizadores(partida& pt, plataforma& plat);

}  // namespace jogo
