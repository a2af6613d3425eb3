// The match's own random source.
#pragma once

#include <cstdint>

namespace jogo {

// PCG32 (a 64-bit linear congruential state, its output permuted by xorshift and a
// random rotation: O'Neill's "XSH RR"). Its sequence is fixed by its definition, so a
// seed plays the same match with any compiler, C library or machine, where the C
// library's rand() differs between them. Small, quick, and good enough for football.
class gerador_pcg32 {
public:
    // The stream every match draws from; the seed picks the place in it.
    static constexpr std::uint64_t SEQUENCIA = 0x5eedu;

    explicit gerador_pcg32(std::uint64_t semente = 0, std::uint64_t sequencia = SEQUENCIA) {
        semear(semente, sequencia);
    }

    // Starts the sequence of `semente` (the generator's own seeding: one step, the
    // seed added, one more step).
    void semear(std::uint64_t semente, std::uint64_t sequencia = SEQUENCIA);

    // The next 32 bits.
    std::uint32_t proximo();

    // A whole number from 0 to n - 1, each as likely (no remainder bias); 0 when n < 2,
    // drawing nothing.
    int abaixo(int n);

    // Two generators that will draw the same sequence from here on.
    bool operator==(const gerador_pcg32& outro) const {
        return estado_ == outro.estado_ && incremento_ == outro.incremento_;
    }

private:
    std::uint64_t estado_ = 0;
    std::uint64_t incremento_ = 1;
};

}  // namespace jogo
