// The walking step of a crowd, four or eight bodies at a time (GCC's and clang's vector
// types): eight where the processor has AVX2, four on any x86-64. Every lane of a vector
// division is rounded as the scalar one is, so both widths give the scalar step to the
// last bit, and so the same match on every machine.
#include "sim/conduzir.h"

#include <cstring>

// The eight-wide steps are always inlined into the function built for AVX2, so no vector
// crosses a call: the warning about passing one without AVX does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace jogo {

namespace {

typedef float quatro __attribute__((vector_size(16)));
typedef int mascara4 __attribute__((vector_size(16)));
typedef float oito __attribute__((vector_size(32)));
typedef int mascara8 __attribute__((vector_size(32)));

// Lane by lane: a where the mask is set, b elsewhere.
template <typename V, typename M>
[[gnu::always_inline]] inline V escolher(M m, V a, V b) {
    return reinterpret_cast<V>((m & reinterpret_cast<M>(a)) | (~m & reinterpret_cast<M>(b)));
}

// escala_do_passo, lane by lane. The sign bit cleared is the scalar's `if (d < 0) d = -d`
// but for a zero, which keeps its sign there: a zero is never the larger distance taken.
template <typename V, typename M>
[[gnu::always_inline]] inline V escala(V x1, V y1, V x2, V y2, V ritmo) {
    const M sem_sinal = M{} | 0x7fffffff;
    const V dx = reinterpret_cast<V>(reinterpret_cast<M>(x2 - x1) & sem_sinal);
    const V dy = reinterpret_cast<V>(reinterpret_cast<M>(y2 - y1) & sem_sinal);
    const V zero = V{}, um = V{} + 1;
    const V maior = escolher<V, M>((dx != zero) | (dy != zero), escolher<V, M>(dx >= dy, dx, dy), um);
    return ritmo * maior / 10;
}

// The bodies from k on, as many as a V holds, each at its own pace (velocidade, as the
// scalar step takes it: the pace 4 - velocidade / 100 is worked out lane by lane).
template <typename V, typename M>
[[gnu::always_inline]] inline void um_grupo(float* x, float* y, const float* alvo_x, const float* alvo_y,
                                            const float* velocidade, int k) {
    V px, py, ax, ay, v;
    std::memcpy(&px, x + k, sizeof px);
    std::memcpy(&py, y + k, sizeof py);
    std::memcpy(&ax, alvo_x + k, sizeof ax);
    std::memcpy(&ay, alvo_y + k, sizeof ay);
    std::memcpy(&v, velocidade + k, sizeof v);
    const V ritmo = 4 - v / 100;
    px += ((ax - px) / 3) / escala<V, M>(px, py, ax, ay, ritmo);
    py += ((ay - py) / 3) / escala<V, M>(px, py, ax, ay, ritmo);
    std::memcpy(x + k, &px, sizeof px);
    std::memcpy(y + k, &py, sizeof py);
}

template <typename V, typename M>
[[gnu::always_inline]] inline void passos(float* x, float* y, const float* alvo_x, const float* alvo_y,
                                          const float* velocidade, int n) {
    constexpr int LARGURA = sizeof(V) / sizeof(float);
    int k = 0;
    for (; k + LARGURA <= n; k += LARGURA) um_grupo<V, M>(x, y, alvo_x, alvo_y, velocidade, k);
    for (; k < n; ++k) passo_x_depois_y(x[k], y[k], alvo_x[k], alvo_y[k], velocidade[k]);
}

}  // namespace

void passos_de_quatro(float* x, float* y, const float* alvo_x, const float* alvo_y, const float* velocidade, int n) {
    passos<quatro, mascara4>(x, y, alvo_x, alvo_y, velocidade, n);
}

[[gnu::target("avx2")]] void passos_de_oito(float* x, float* y, const float* alvo_x, const float* alvo_y,
                                            const float* velocidade, int n) {
    passos<oito, mascara8>(x, y, alvo_x, alvo_y, velocidade, n);
}

bool tem_passos_de_oito() {
    static const bool tem = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return tem;
}

void passos_x_depois_y(float* x, float* y, const float* alvo_x, const float* alvo_y, const float* velocidade, int n) {
    static const auto passo = tem_passos_de_oito() ? passos_de_oito : passos_de_quatro;
    passo(x, y, alvo_x, alvo_y, velocidade, n);
}

void passos_x_depois_y(float* x, float* y, const float* alvo_x, const float* alvo_y, int n, float velocidade) {
    float v[8];
    for (float& r : v) r = velocidade;
    int k = 0;
    // In blocks of eight, each with the one pace.
    for (; k < n; k += 8) passos_x_depois_y(x + k, y + k, alvo_x + k, alvo_y + k, v, n - k < 8 ? n - k : 8);
}

}  // namespace jogo
