// The match's random source against the sequences its author publishes for PCG32
// (the demo program's first round: seed 42, stream 54), so a seed plays the same
// match on any machine, compiler or C library.
#include <gtest/gtest.h>

#include <string>

#include "core/sorteio.h"

namespace jogo {
namespace {

TEST(Sorteio, ThePublishedSequenceOfSeed42Stream54) {
    gerador_pcg32 g(42u, 54u);
    for (const std::uint32_t esperado : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(g.proximo(), esperado);
    // Then the demo's coins (a draw below 2) and dice (below 6, plus one).
    std::string moedas, dados;
    for (int i = 0; i < 65; ++i) moedas += g.abaixo(2) ? 'H' : 'T';
    for (int i = 0; i < 33; ++i) dados += static_cast<char>('1' + g.abaixo(6));
    EXPECT_EQ(moedas, "HHTTTHTHHHTHTTTHHHHHTTTHHHTHTHTHTTHTTTHHHHHHTTTTHHTTTTTHTTTTTTTHT");
    EXPECT_EQ(dados, "341122324324335231315141564662633");
}

TEST(Sorteio, ASeedStartsItsSequenceAgainAndNoChoiceDrawsNothing) {
    gerador_pcg32 g(7);
    const std::uint32_t primeiro = g.proximo();
    g.semear(7);
    const gerador_pcg32 antes = g;
    EXPECT_EQ(g.abaixo(1), 0);
    EXPECT_EQ(g.abaixo(0), 0);
    EXPECT_TRUE(g == antes);
    EXPECT_EQ(g.proximo(), primeiro);
    EXPECT_FALSE(g == antes);
}

}  // namespace
}  // namespace jogo
