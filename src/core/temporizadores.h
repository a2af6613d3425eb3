// The five periodic callbacks that advance the time-based parts of the match state.
#pragma once

namespace jogo {

void conta_fps();   // every 1000 ms: the frame rate of the last second
void tempo_jogo();  // every 50 ms: the match clock
void variar();      // every 500 ms: drawing order toggle, possession samples
void roubar();      // every 1 ms: the millisecond counters
void roubar_vezes(int vezes);  // `vezes` calls of roubar at once
void variar2();     // every 200 ms: the blink toggle

// Installed in this order, with these periods.
struct temporizador {
    void (*funcao)();
    int periodo_ms;
    void (*varias)(int vezes);  // the same as that many calls of funcao, or none
};
extern const temporizador temporizadores[5];

}  // namespace jogo
