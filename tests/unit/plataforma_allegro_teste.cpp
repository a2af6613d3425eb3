// The program's platform fires the millisecond timers from the monotonic clock on the
// thread that reads it: the counters read after a clock reading or a message box hold
// the milliseconds that really passed, and nothing moves them in between.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "present/plataforma_allegro.h"
#include "present/sem_tela.h"

namespace jogo {
namespace {

std::atomic<int> cada_ms{0};
std::atomic<int> cada_2_ms{0};
void contar_ms() { ++cada_ms; }
void contar_2_ms() { ++cada_2_ms; }

using relogio = std::chrono::steady_clock;

long long ms_entre(relogio::time_point a, relogio::time_point b) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count();
}

class PlataformaAllegro : public ::testing::Test {
protected:
    void SetUp() override {
        allegro_sem_tela();
        cada_ms = 0;
        cada_2_ms = 0;
    }
};

TEST_F(PlataformaAllegro, TimersQuickerThanATickAreLeftToTheClock) {
    EXPECT_TRUE(disparado_pelo_relogio(1));
    EXPECT_TRUE(disparado_pelo_relogio(15));
    EXPECT_FALSE(disparado_pelo_relogio(16));  // 16 ms is longer than the 15.625 ms tick
    EXPECT_FALSE(disparado_pelo_relogio(50));
    EXPECT_FALSE(disparado_pelo_relogio(0));
}

TEST_F(PlataformaAllegro, AClockReadingCatchesTheCountersUpWithTheMillisecondsPassed) {
    plataforma_allegro p(false);
    const auto antes = relogio::now();
    p.instalar_temporizador(contar_ms, 1);
    p.instalar_temporizador(contar_2_ms, 2);
    const auto instalados = relogio::now();

    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(cada_ms, 0) << "nothing but a clock reading fires them";

    const auto lendo = relogio::now();
    p.relogio();
    const auto lido = relogio::now();
    // Every whole millisecond since the installation, and none that has not passed.
    EXPECT_GE(cada_ms, ms_entre(instalados, lendo));
    EXPECT_LE(cada_ms, ms_entre(antes, lido));
    EXPECT_GE(cada_2_ms, ms_entre(instalados, lendo) / 2);
    EXPECT_LE(cada_2_ms, ms_entre(antes, lido) / 2);

    // A second reading at once adds at most the millisecond it straddles.
    const int depois = cada_ms;
    p.relogio();
    EXPECT_LE(cada_ms - depois, 1 + ms_entre(lido, relogio::now()));
}

// The half-time box resets the clock when it closes: the time it was open must be
// counted before that, or the next frame would add it to the new half.
TEST_F(PlataformaAllegro, AMessageBoxCatchesTheCountersUpWhenItCloses) {
    plataforma_allegro p(false);
    p.instalar_temporizador(contar_ms, 1);
    const auto instalado = relogio::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto abrindo = relogio::now();
    p.mensagem("Fim do Primeiro Tempo");
    EXPECT_GE(cada_ms, ms_entre(instalado, abrindo));
}

}  // namespace
}  // namespace jogo
