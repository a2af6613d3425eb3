// The agenda of periodic callbacks behind the virtual clock: how often and in which
// order they fire as the clock moves on.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "estado_teste.h"
#include "core/agenda.h"
#include "core/campo.h"
#include "core/partida.h"
#include "core/temporizadores.h"
#include "plataforma_teste.h"

namespace jogo {
namespace {

// The callbacks take no argument, so each letter has its own function writing to the
// one record of what fired.
std::string disparos;
template <char LETRA>
void marca() {
    disparos += LETRA;
}
void (*funcao_de(char letra))() {
    switch (letra) {
        case 'A':
            return marca<'A'>;
        case 'B':
            return marca<'B'>;
        case 'C':
            return marca<'C'>;
        case 'D':
            return marca<'D'>;
        case 'E':
            return marca<'E'>;
        case 'F':
            return marca<'F'>;
    }
    return nullptr;
}

// A run of D's calls at once, as the millisecond counters are fired; the runs counted.
int lotes = 0;
void varios_d(int vezes) {
    disparos += std::string(static_cast<std::size_t>(vezes), 'D');
    ++lotes;
}

// Installs "A4 B2 C1" (letter and period) in that order at `agora`; D with its runs
// when `d_em_lote`.
void instalar(agenda& a, const char* lista, long long agora = 0, bool d_em_lote = false) {
    std::istringstream in(lista);
    std::string item;
    while (in >> item)
        a.instalar(funcao_de(item[0]), std::stoll(item.substr(1)), agora,
                   d_em_lote && item[0] == 'D' ? varios_d : nullptr);
}

class Agenda : public ::testing::Test {
protected:
    void SetUp() override { disparos.clear(); }
};

TEST_F(Agenda, ACallbackFirstFallsDueOnePeriodAfterItsInstallationThenEveryPeriod) {
    agenda a;
    instalar(a, "A50");
    const struct {
        long long ate;
        const char* esperado;
    } passos[] = {{0, ""}, {49, ""}, {50, "A"}, {50, "A"}, {99, "A"}, {100, "AA"}, {250, "AAAAA"}};
    for (const auto& p : passos) {
        a.disparar_ate(p.ate);
        EXPECT_EQ(disparos, p.esperado) << "up to " << p.ate;
    }
}

// The program's five periods (in ms), over spans that end on, just before and just
// after a whole second.
TEST_F(Agenda, EachPeriodFiresOnceForEveryPeriodThatFitsInTheSpan) {
    const long long periodos[] = {1000, 50, 500, 1, 200};
    for (long long intervalo : {1000LL, 2999LL, 3000LL, 3001LL, 45 * 3000LL}) {
        disparos.clear();
        agenda a;
        const char letras[] = "ABCDE";
        for (int i = 0; i < 5; ++i) a.instalar(funcao_de(letras[i]), periodos[i], 0);
        a.disparar_ate(intervalo);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(std::count(disparos.begin(), disparos.end(), letras[i]), intervalo / periodos[i])
                << "period " << periodos[i] << " over " << intervalo;
    }
}

// Callbacks fire instant by instant, earliest first, whatever order they were installed
// in; those due at the same instant fire in the order they were installed. The order
// matters because a callback may read what another one moves: the match clock reads the
// kick-off counter that the millisecond callback advances (see the test below).
TEST_F(Agenda, CallbacksFireInTimeOrderAndTiesInInstallationOrder) {
    const struct {
        const char* instalados;
        long long ate;
        const char* esperado;
    } casos[] = {
        {"A2 B3", 6, "ABAAB"},            // A2 B3 A4 A6 B6
        {"B3 A2", 6, "ABABA"},            // A2 B3 A4 B6 A6
        {"A4 B2 C1", 4, "CBCCABC"},       // C1 B2 C2 C3 A4 B4 C4
        {"C1 B2 A4", 4, "CCBCCBA"},       // C1 C2 B2 C3 C4 B4 A4
        {"A5 B5 C5 D5", 10, "ABCDABCD"},  // all at 5, all at 10
        {"D5 C5 B5 A5", 5, "DCBA"},
    };
    for (const auto& c : casos) {
        disparos.clear();
        agenda a;
        instalar(a, c.instalados);
        a.disparar_ate(c.ate);
        EXPECT_EQ(disparos, c.esperado) << c.instalados << " up to " << c.ate;
    }
}

TEST_F(Agenda, OneBigStepFiresTheSameSequenceAsManySmallSteps) {
    // The program's periods in microseconds, with one frame of 1/64 s that shares few
    // instants with them.
    const char* instalados = "A1000000 B50000 C500000 D1000 E200000 F15625";
    constexpr long long FIM = 3'000'000;
    agenda uma;
    instalar(uma, instalados);
    uma.disparar_ate(FIM);
    const std::string de_uma_vez = disparos;
    ASSERT_EQ(de_uma_vez.size(), 3u + 60 + 6 + 3000 + 15 + 192);

    std::mt19937 sorte(7);  // fixed: the same steps on every run
    const struct {
        const char* o_que;
        long long passo;  // 0: random steps of 1 us to 20 ms
    } modos[] = {{"1 ms steps", 1000}, {"1/64 s steps", 15625}, {"7 us steps", 7}, {"random steps", 0}};
    for (const auto& m : modos) {
        disparos.clear();
        agenda a;
        instalar(a, instalados);
        for (long long t = 0; t < FIM;) {
            t = std::min(FIM, t + (m.passo ? m.passo : 1 + static_cast<long long>(sorte() % 20000)));
            a.disparar_ate(t);
        }
        EXPECT_EQ(disparos, de_uma_vez) << m.o_que;
    }
}

// A callback fired a run at a time fires where it would one by one: its runs stop
// before any instant another callback falls due, ties included, and at the step's end.
TEST_F(Agenda, ARunOfCallsAtOnceKeepsTheSequenceOfCallsOneByOne) {
    const struct {
        const char* instalados;
        long long passo, fim;
        bool com_lotes;  // whether any run of two or more can be made
    } casos[] = {
        {"A1000000 B50000 C500000 D1000 E200000 F15625", 15625, 3'000'000, true},
        {"A1000000 B50000 C500000 D1000 E200000 F15625", 7777, 3'000'000, true},
        {"D1 A3", 10, 100, true},    // A due with D, installed after it
        {"A3 D1", 10, 100, true},    // and before it
        {"D2 A2 B5", 1, 60, false},  // steps shorter than D's period, A due with every D
        {"D1", 1000, 5000, true},    // nothing else: one run a step
    };
    for (const auto& c : casos) {
        std::string um_a_um, em_lote;
        for (bool lote : {false, true}) {
            disparos.clear();
            lotes = 0;
            agenda a;
            instalar(a, c.instalados, 0, lote);
            for (long long t = 0; t < c.fim;) a.disparar_ate(t = std::min(c.fim, t + c.passo));
            (lote ? em_lote : um_a_um) = disparos;
        }
        EXPECT_EQ(em_lote, um_a_um) << c.instalados << " in steps of " << c.passo;
        const auto ds = std::count(um_a_um.begin(), um_a_um.end(), 'D');
        if (c.com_lotes)
            EXPECT_LT(lotes, ds) << c.instalados << ": no run was made";
        else
            EXPECT_EQ(lotes, ds) << c.instalados;
    }
}

TEST_F(Agenda, ACallbackInstalledLaterCountsItsPeriodFromItsInstallation) {
    // A every 10 from 0; B every 10 from its installation.
    const struct {
        long long instalado_em, ate;
        const char *antes, *depois;  // what fired before B was installed, and after
    } casos[] = {
        {25, 50, "AA", "ABABA"},  // A30 B35 A40 B45 A50
        {20, 40, "AA", "ABAB"},   // on one of A's instants: A30 B30 A40 B40
        {0, 20, "", "ABAB"},      // installed together
    };
    for (const auto& c : casos) {
        disparos.clear();
        agenda a;
        instalar(a, "A10");
        a.disparar_ate(c.instalado_em);
        EXPECT_EQ(disparos, c.antes) << "B installed at " << c.instalado_em;
        disparos.clear();
        instalar(a, "B10", c.instalado_em);
        a.disparar_ate(c.ate);
        EXPECT_EQ(disparos, c.depois) << "B installed at " << c.instalado_em;
    }
}

TEST(PlataformaVirtualAgenda, ATimerInstalledLaterStartsItsPeriodAtTheVirtualClocksTime) {
    disparos.clear();
    plataforma_teste plat;
    plat.avancar_ms(7);
    plat.instalar_temporizador(marca<'A'>, 5);
    plat.avancar_ms(4);
    EXPECT_EQ(disparos, "");
    plat.avancar_ms(1);
    EXPECT_EQ(disparos, "A");
    plat.avancar_us(4999);
    EXPECT_EQ(disparos, "A");
    plat.avancar_us(1);
    EXPECT_EQ(disparos, "AA");
}

// The program installs the match clock before the millisecond counters, so on a 50 ms
// instant the clock reads the kick-off counter as it was before that millisecond's
// step: the clock starts one 50 ms tick after the counter passes the kick-off sequence.
// Fired the other way round, it would start a tick sooner.
TEST(PlataformaVirtualAgenda, TheMatchClockReadsTheKickOffCounterBeforeThatMillisecondsStep) {
    estado_inicial(pt);
    plataforma_teste plat;
    instalar_temporizadores(pt, plat);
    // At 50 ms the millisecond callback will have made this SEQUENCIA_SAIDA_MS + 1.
    pt.comeco = SEQUENCIA_SAIDA_MS - 49;
    plat.avancar_ms(50);
    EXPECT_EQ(pt.comeco, SEQUENCIA_SAIDA_MS + 1);
    EXPECT_EQ(pt.seg, 0) << "the clock saw the counter after this millisecond's step";
    plat.avancar_ms(50);
    EXPECT_EQ(pt.seg, 1);
    estado_inicial(pt);
}

}  // namespace
}  // namespace jogo
