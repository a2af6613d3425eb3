#include "temporada/calendario.h"

#include <algorithm>

namespace jogo {

std::vector<confronto> calendario(int n) {
    std::vector<confronto> jogos;
    if (n < 2) return jogos;
    // An odd list gets a phantom club: whoever meets it rests that round.
    const int m = n + n % 2;
    jogos.reserve(static_cast<std::size_t>(m) * (m - 1));
    for (int r = 0; r < m - 1; ++r) {
        // Club 0 stays put, the others turn one place a round; place i meets m-1-i.
        std::vector<int> lugar(m, 0);
        for (int k = 1; k < m; ++k) lugar[k] = 1 + (k - 1 + r) % (m - 1);
        for (int i = 0; i < m / 2; ++i) {
            int casa = lugar[i], fora = lugar[m - 1 - i];
            // Club 0 swaps venue every round; a turning club's venue goes with the pair it
            // stands in, and it changes pair every round, so venues mostly alternate.
            if (i == 0 ? r % 2 != 0 : i % 2 != 0) std::swap(casa, fora);
            if (casa < n && fora < n) jogos.push_back({r + 1, casa, fora});
        }
    }
    const std::size_t turno = jogos.size();
    for (std::size_t j = 0; j < turno; ++j) {
        const confronto ida = jogos[j];
        jogos.push_back({ida.rodada + m - 1, ida.visitante, ida.mandante});
    }
    return jogos;
}

std::uint32_t semente_da_partida(std::uint32_t semente, int indice) {
    std::uint64_t z =
        (static_cast<std::uint64_t>(semente) << 32 | static_cast<std::uint32_t>(indice)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace jogo
