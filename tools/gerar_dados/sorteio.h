// A small fixed-seed random generator: the default tree comes out byte for byte the same everywhere.
#pragma once

#include <cstdint>

namespace gerador {

// splitmix64: no library distribution in between, so no platform changes the draws.
struct sorteio {
    std::uint64_t estado;

    explicit sorteio(std::uint64_t semente) : estado(semente) {}

    std::uint32_t proximo() {
        std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // A whole number in a..b, both ends included.
    int entre(int a, int b) { return a + static_cast<int>(proximo() % static_cast<std::uint32_t>(b - a + 1)); }
    // A real number in [0, 1).
    double real() { return proximo() / 4294967296.0; }
    // A real number in [-1, 1): white noise for the sounds.
    double ruido() { return 2.0 * real() - 1.0; }
};

}  // namespace gerador
