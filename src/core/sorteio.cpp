// PCG32, as its author defines it.
#include "core/sorteio.h"

namespace jogo {

void gerador_pcg32::semear(std::uint64_t semente, std::uint64_t sequencia) {
    estado_ = 0;
    incremento_ = (sequencia << 1u) | 1u;  // odd, as a full-period LCG needs
    proximo();
    estado_ += semente;
    proximo();
}

std::uint32_t gerador_pcg32::proximo() {
    const std::uint64_t antes = estado_;
    estado_ = antes * 6364136223846793005ULL + incremento_;
    const auto misturado = static_cast<std::uint32_t>(((antes >> 18u) ^ antes) >> 27u);
    const auto giro = static_cast<std::uint32_t>(antes >> 59u);
    return (misturado >> giro) | (misturado << ((32u - giro) & 31u));
}

int gerador_pcg32::abaixo(int n) {
    if (n < 2) return 0;
    const auto limite = static_cast<std::uint32_t>(n);
    // Values below 2^32 mod n would make the low results likelier; they are drawn again.
    const std::uint32_t corte = (0u - limite) % limite;
    for (;;) {
        const std::uint32_t r = proximo();
        if (r >= corte) return static_cast<int>(r % limite);
    }
}

}  // namespace jogo
