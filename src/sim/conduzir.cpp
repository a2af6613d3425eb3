// The walking step of a crowd, four bodies at a time (GCC's and clang's vector types).
#include "sim/conduzir.h"

#include <cstring>

namespace jogo {

namespace {

typedef float quatro __attribute__((vector_size(16)));
typedef int mascara __attribute__((vector_size(16)));

// Lane by lane: a where the mask is set, b elsewhere.
inline quatro escolher(mascara m, quatro a, quatro b) {
    return reinterpret_cast<quatro>((m & reinterpret_cast<mascara>(a)) | (~m & reinterpret_cast<mascara>(b)));
}

// escala_do_passo, lane by lane. The sign bit cleared is the scalar's `if (d < 0) d = -d`
// but for a zero, which keeps its sign there: a zero is never the larger distance taken.
inline quatro escala(quatro x1, quatro y1, quatro x2, quatro y2, quatro ritmo) {
    const mascara sem_sinal = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
    const quatro dx = reinterpret_cast<quatro>(reinterpret_cast<mascara>(x2 - x1) & sem_sinal);
    const quatro dy = reinterpret_cast<quatro>(reinterpret_cast<mascara>(y2 - y1) & sem_sinal);
    const quatro zero = {0, 0, 0, 0}, um = {1, 1, 1, 1};
    const quatro maior = escolher((dx != zero) | (dy != zero), escolher(dx >= dy, dx, dy), um);
    return ritmo * maior / 10;
}

// Four bodies from k on, at the paces `ritmo` (4 - velocidade / 100, each its own).
inline void quatro_passos(float* x, float* y, const float* alvo_x, const float* alvo_y, int k, quatro ritmo) {
    quatro px, py, ax, ay;
    std::memcpy(&px, x + k, sizeof px);
    std::memcpy(&py, y + k, sizeof py);
    std::memcpy(&ax, alvo_x + k, sizeof ax);
    std::memcpy(&ay, alvo_y + k, sizeof ay);
    px += ((ax - px) / 3) / escala(px, py, ax, ay, ritmo);
    py += ((ay - py) / 3) / escala(px, py, ax, ay, ritmo);
    std::memcpy(x + k, &px, sizeof px);
    std::memcpy(y + k, &py, sizeof py);
}

}  // namespace

void passos_x_depois_y(float* x, float* y, const float* alvo_x, const float* alvo_y, int n, float velocidade) {
    const float r = 4 - velocidade / 100;
    const quatro ritmo = {r, r, r, r};
    int k = 0;
    for (; k + 4 <= n; k += 4) quatro_passos(x, y, alvo_x, alvo_y, k, ritmo);
    for (; k < n; ++k) passo_x_depois_y(x[k], y[k], alvo_x[k], alvo_y[k], velocidade);
}

void passos_x_depois_y(float* x, float* y, const float* alvo_x, const float* alvo_y, const float* velocidade, int n) {
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const quatro ritmo = {4 - velocidade[k] / 100, 4 - velocidade[k + 1] / 100, 4 - velocidade[k + 2] / 100,
                              4 - velocidade[k + 3] / 100};
        quatro_passos(x, y, alvo_x, alvo_y, k, ritmo);
    }
    for (; k < n; ++k) passo_x_depois_y(x[k], y[k], alvo_x[k], alvo_y[k], velocidade[k]);
}

}  // namespace jogo
