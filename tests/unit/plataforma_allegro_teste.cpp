// The program's platform fires every timer from the game's time on the thread that
// reads it: the counters read after a clock reading or a message box hold the
// milliseconds that really passed, and nothing moves them in between. In fast mode
// the game's time moves a tick at each wait and not otherwise.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "plataforma/plataforma_allegro.h"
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

// The game's time stands still while a box is open; what fell due before it opened is
// counted first, so the match goes on from where the box found it.
TEST_F(PlataformaAllegro, AMessageBoxCountsTheTimeBeforeItOpens) {
    plataforma_allegro p(false);
    p.instalar_temporizador(contar_ms, 1);
    const auto instalado = relogio::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto abrindo = relogio::now();
    p.mensagem("Fim do Primeiro Tempo");
    EXPECT_GE(cada_ms, ms_entre(instalado, abrindo));
}

std::atomic<int> cada_50_ms{0};
void contar_50_ms() { ++cada_50_ms; }

// The slow timers (the match clock every 50 ms among them) too: no other thread moves a
// counter while the frame works with it.
TEST_F(PlataformaAllegro, SlowTimersAreFiredByTheClockReadingsAlone) {
    plataforma_allegro p(false);
    cada_50_ms = 0;
    p.instalar_temporizador(contar_50_ms, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(130));
    EXPECT_EQ(cada_50_ms, 0);
    p.relogio();
    EXPECT_GE(cada_50_ms, 2);
}

TEST_F(PlataformaAllegro, FastModeMovesTheGamesTimeATickAtEachWaitEightTimesRealTime) {
    plataforma_allegro p(false);
    p.instalar_temporizador(contar_ms, 1);
    p.modo_rapido(true);
    const auto comeco = relogio::now();
    const int antes = p.relogio();
    const int contados = cada_ms;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(p.relogio(), antes) << "real time does not move the game's time in fast mode";
    EXPECT_EQ(cada_ms, contados);

    // 640 ticks, ten seconds of the game, exactly, in an eighth of the time.
    int agora = antes;
    for (int i = 0; i < 640; ++i) {
        p.esperar_tique(agora);
        const int depois = p.relogio();
        ASSERT_GT(depois, agora);
        ASSERT_LE(depois - agora, 16) << "one tick a wait";
        agora = depois;
    }
    const long long real = ms_entre(comeco, relogio::now());
    EXPECT_GE(real, 10000 / VEZES_MODO_RAPIDO - 5) << "no faster than the multiple";
    EXPECT_LT(real, 10000 / 2) << "far faster than real time";
    EXPECT_GE(agora - antes, 9990);
    EXPECT_LE(agora - antes, 10001);
    EXPECT_GE(cada_ms - contados, 9990);

    // Back in real time: no jump over the real seconds fast mode skipped.
    p.modo_rapido(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int de_novo = p.relogio();
    EXPECT_GE(de_novo - agora, 15);
    EXPECT_LT(de_novo - agora, 1000);
}

}  // namespace
}  // namespace jogo
