// Stoppage time on the match clock: the minutes past a half's 45, and the clock as the
// commentary's text writes it.
#include <gtest/gtest.h>

#include "core/acrescimo.h"

namespace jogo {
namespace {

TEST(Acrescimo, TheClockPastAHalfsFortyFiveMinutesIsStoppageTime) {
    const struct {
        int tempo, minuto, segundo;
        int acrescimo;
        const char* texto;
    } casos[] = {
        {1, 0, 0, -1, "00:00"},      {1, 2, 9, -1, "02:09"},      {1, 44, 59, -1, "44:59"},
        {1, 45, 0, 0, "45+0:00"},    {1, 46, 10, 1, "45+1:10"},   {1, 47, 10, 2, "45+2:10"},
        {2, 45, 0, -1, "45:00"},     {2, 47, 10, -1, "47:10"},    {2, 89, 59, -1, "89:59"},
        {2, 90, 0, 0, "90+0:00"},    {2, 92, 28, 2, "90+2:28"},   {2, 101, 5, 11, "90+11:05"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "half " << c.tempo << " at " << c.minuto << ":" << c.segundo);
        EXPECT_EQ(minutos_de_acrescimo(c.tempo, c.minuto), c.acrescimo);
        EXPECT_EQ(relogio_do_jogo(c.tempo, c.minuto, c.segundo), c.texto);
    }
}

}  // namespace
}  // namespace jogo
