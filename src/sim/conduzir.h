// The steering step: one frame's walk of a body toward a target.
#pragma once

namespace jogo {

// The x and the y component of one step from (x1, y1) toward (x2, y2). The larger
// axis distance (not the straight-line one) sets the step, so along the dominant
// axis a body covers (10/3) / (4 - velocidade/100) px a frame however far it has to
// go; the step is not clipped at the target. `velocidade` must stay below 400.
// The parameters shadow the ball's globals by name only: these are pure functions.
float conduzir_bolaX(float x1, float y1, float x2, float y2, float velocidade);
float conduzir_bolaY(float x1, float y1, float x2, float y2, float velocidade);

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

}  // namespace jogo
