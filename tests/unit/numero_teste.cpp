// Whole numbers from a command line: digits with a '-' for a negative one, within the
// range, nothing else.
#include <gtest/gtest.h>

#include <climits>

#include "comum/numero.h"

namespace jogo {
namespace {

TEST(LerInteiro, DigitsInRangeAndNothingElse) {
    const struct {
        const char* texto;
        long long minimo, maximo;
        bool certo;
        long long valor;
    } casos[] = {
        {"0", 0, 10, true, 0},
        {"10", 0, 10, true, 10},
        {"11", 0, 10, false, 0},
        {"-1", -1, 5, true, -1},
        {"-2", -1, 5, false, 0},
        {"-0", 0, 5, true, 0},
        {"4294967295", 0, 4294967295LL, true, 4294967295LL},
        {"4294967296", 0, 4294967295LL, false, 0},
        {"9223372036854775807", 0, LLONG_MAX, true, LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN, 0, true, LLONG_MIN},
        {"9223372036854775808", 0, LLONG_MAX, false, 0},           // past what a count holds
        {"-18446744073709551610", LLONG_MIN, LLONG_MAX, false, 0},  // strtoul wraps it to 6
        {" 5", 0, 10, false, 0},
        {"5 ", 0, 10, false, 0},
        {"+5", 0, 10, false, 0},
        {"", 0, 10, false, 0},
        {"-", -5, 10, false, 0},
        {"0x5", 0, 10, false, 0},
        {"5x", 0, 10, false, 0},
    };
    for (const auto& c : casos) {
        long long n = 42;
        EXPECT_EQ(ler_inteiro(c.texto, c.minimo, c.maximo, n), c.certo) << "'" << c.texto << "'";
        EXPECT_EQ(n, c.certo ? c.valor : 42) << "'" << c.texto << "'";
    }
}

}  // namespace
}  // namespace jogo
