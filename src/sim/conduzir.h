// The steering step: one frame's walk of a body toward a target.
#pragma once

namespace jogo {

// The x and the y component of one step from (x1, y1) toward (x2, y2). The larger
// axis distance (not the straight-line one) sets the step, so along the dominant
// axis a body covers (10/3) / (4 - velocidade/100) px a frame however far it has to
// go; the step is not clipped at the target. `velocidade` must stay below 400.
// Inline, and each computes only its own component: every body walks by them twice a
// frame, and they were a third of a headless match's time. The operations are the same,
// in the same order, so the steps are the same to the last bit.
inline float escala_do_passo(float x1, float y1, float x2, float y2, float velocidade) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    if (dx < 0) dx = -dx;
    if (dy < 0) dy = -dy;
    // Standing on the target: no step, and no division by zero.
    float maior = 1;
    if (dx != 0 || dy != 0) maior = dx >= dy ? dx : dy;
    return (4 - velocidade / 100) * maior / 10;
}
inline float conduzir_bolaX(float x1, float y1, float x2, float y2, float velocidade) {
    return ((x2 - x1) / 3) / escala_do_passo(x1, y1, x2, y2, velocidade);
}
inline float conduzir_bolaY(float x1, float y1, float x2, float y2, float velocidade) {
    return ((y2 - y1) / 3) / escala_do_passo(x1, y1, x2, y2, velocidade);
}

// How every caller walks a body: x first, then y from the new x (so the second
// component is normalised on what is left after the x step).
inline void passo_x_depois_y(float& x, float& y, float alvo_x, float alvo_y, float velocidade) {
    x += conduzir_bolaX(x, y, alvo_x, alvo_y, velocidade);
    y += conduzir_bolaY(x, y, alvo_x, alvo_y, velocidade);
}

// The other order, y first, which only the away goalkeeper walks by.
inline void passo_y_depois_x(float& x, float& y, float alvo_x, float alvo_y, float velocidade) {
    y += conduzir_bolaY(x, y, alvo_x, alvo_y, velocidade);
    x += conduzir_bolaX(x, y, alvo_x, alvo_y, velocidade);
}

// passo_x_depois_y for a crowd of bodies walking at one pace: body k of n steps from
// (x[k], y[k]) toward (alvo_x[k], alvo_y[k]). The same operations on each body as the
// single step, four bodies at a time in vector registers: a division of four lanes
// rounds each lane as the scalar one does, so every position is the same to the last
// bit. The off-ball step of twenty bodies a frame is most of a headless match's time,
// and its dependent divisions are what it waits on.
void passos_x_depois_y(float* x, float* y, const float* alvo_x, const float* alvo_y, int n, float velocidade);
// The same with a pace for each body (the keepers walk with the outfielders). A body that
// walks y first (passo_y_depois_x) is given with its axes swapped: the step is symmetric.
// Eight bodies at a time where the processor can (tem_passos_de_oito), else four: the
// same steps to the last bit, which the tests hold for both.
void passos_x_depois_y(float* x, float* y, const float* alvo_x, const float* alvo_y, const float* velocidade, int n);
void passos_de_quatro(float* x, float* y, const float* alvo_x, const float* alvo_y, const float* velocidade, int n);
void passos_de_oito(float* x, float* y, const float* alvo_x, const float* alvo_y, const float* velocidade, int n);
bool tem_passos_de_oito();

}  // namespace jogo
