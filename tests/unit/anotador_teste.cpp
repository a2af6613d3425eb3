// The match sheet notes what the rules told in each frame: its events in their order, and
// who each event names. (Their figures are counted as they are told: contagem_teste.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estado_teste.h"
#include "core/partida.h"
#include "quadro/sumula.h"

namespace jogo {
namespace {

using t = ocorrido::tipo;

// A frame's events, as a rule would tell them, with the clock of the moment.
ocorrido o(t o_que, int lado, int slot = -1, int outro = -1) {
    ocorrido e{o_que, lado, slot, outro};
    e.periodo = pt.periodo, e.min = pt.min, e.seg = pt.seg;
    return e;
}

// The sheet's events as "type side [codes]", one a line.
std::string linhas(const sumula& s) {
    std::string r;
    for (const evento& e : s.eventos) {
        r += std::string(nome_do_evento(e.tipo)) + " " + std::to_string(e.lado);
        for (int c : e.jogadores) r += " " + std::to_string(c);
        r += "\n";
    }
    return r;
}

class Anotador : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        for (int lado = 0; lado < 2; ++lado) {
            for (int i = 0; i < 10; ++i) pt.lados[lado].jogador[i].cod = 100 * (lado + 1) + i;
            pt.lados[lado].goleiro[0].cod = 100 * (lado + 1) + 99;
        }
        pt.periodo = 1, pt.min = 30, pt.seg = 10;
        a.comecar(pt);
    }
    void quadro_com(std::vector<ocorrido> ocorridos) {
        pt.ocorridos = std::move(ocorridos);
        a.observar(pt);
    }
    anotador a;
};

TEST_F(Anotador, EachEventNamesItsPlayersInTheSheetsOrder) {
    struct caso {
        const char* o_que;
        std::vector<std::vector<ocorrido>> quadros;
        const char* eventos;
    };
    ocorrido defesa_do_chute = o(t::defesa, 1, GOLEIRO_NOS_NUMEROS);
    defesa_do_chute.de_chute = true;
    ocorrido substituicao = o(t::substituicao, 0, 3, 111);
    substituicao.saiu = 103;
    const caso casos[] = {
        {"a shot caught names the keeper and the shooter",
         {{o(t::chute, 0, 9)}, {defesa_do_chute}},
         "chute 0 109\ndefesa 1 299 109\n"},
        {"a shot off the post and the rebound caught in one frame: the catch is of no shot",
         {{o(t::chute, 0, 9), o(t::trave, 0, 9), o(t::defesa, 1, GOLEIRO_NOS_NUMEROS)}},
         "chute 0 109\ndefesa 1 299\ntrave 0 109\n"},
        {"a shot wide names the last shooter, frames after it",
         {{o(t::chute, 1, 7)}, {}, {o(t::chute_fora, 1, 7)}},
         "chute 1 207\nchute_fora 1 207\n"},
        {"the ball won comes before the shot of the same frame",
         {{o(t::desarme, 1, 2, 8), o(t::chute, 1, 2)}},
         "desarme 1 202 108\nchute 1 202\n"},
        {"a substitution names the man on, then the man off, before the play of its frame",
         {{o(t::desarme, 1, 2, 8), substituicao}},
         "substituicao 0 111 103\ndesarme 1 202 108\n"},
        {"passes, crosses and duels are only counted, and a restart not even that",
         {{o(t::passe, 0, 1, 2), o(t::cruzamento, 0, 2, 9), o(t::disputa, 1, 3, 9), o(t::reinicio, 1)}},
         ""},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        SetUp();
        for (const auto& q : c.quadros) quadro_com(q);
        EXPECT_EQ(linhas(a.folha()), c.eventos);
    }
}

// Events are stamped with the clock as their frame ends; the half-time whistle, whose
// frame puts the clock to 45:00, with the clock it was blown at.
TEST_F(Anotador, HalfTimeKeepsTheClockOfItsWhistle) {
    pt.min = 46, pt.seg = 3;
    const ocorrido apito = o(t::intervalo, -1);
    const ocorrido chute = o(t::chute, 0, 9);
    pt.periodo = 2, pt.min = 45, pt.seg = 0;
    quadro_com({apito, chute, o(t::chute_fora, 0, 9)});
    ASSERT_EQ(a.folha().eventos.size(), 3u);
    EXPECT_EQ(a.folha().eventos[0].tipo, tipo_evento::chute);
    const evento& fora = a.folha().eventos[1];
    const evento& intervalo = a.folha().eventos[2];
    EXPECT_EQ(fora.tipo, tipo_evento::chute_fora);
    EXPECT_EQ(fora.tempo * 10000 + fora.minuto * 100 + fora.segundo, 2 * 10000 + 45 * 100 + 0);
    EXPECT_EQ(intervalo.tipo, tipo_evento::intervalo);
    EXPECT_EQ(intervalo.tempo * 10000 + intervalo.minuto * 100 + intervalo.segundo, 1 * 10000 + 46 * 100 + 3);
}

// A substitution, made before its tick's play, keeps the clock it was made at: the clock
// the line gives its men coming on and going off.
TEST_F(Anotador, ASubstitutionKeepsTheClockItWasMadeAt) {
    pt.periodo = 2, pt.min = 59, pt.seg = 59;
    ocorrido troca = o(t::substituicao, 1, GOLEIRO_NOS_NUMEROS, 298);
    troca.saiu = 299;
    pt.min = 60, pt.seg = 0;
    quadro_com({troca});
    ASSERT_EQ(a.folha().eventos.size(), 1u);
    const evento& e = a.folha().eventos[0];
    EXPECT_EQ(e.tipo, tipo_evento::substituicao);
    EXPECT_EQ(e.lado, 1);
    EXPECT_EQ(e.tempo * 10000 + e.minuto * 100 + e.segundo, 2 * 10000 + 59 * 100 + 59);
    EXPECT_EQ(e.jogadores, (std::vector<int>{298, 299}));
}

// Where an event happened, in metres as its side attacks: the home side attacks toward
// growing x in the first half, the away side in the second; its left touch line is the
// top one when it attacks that way. Kinds without a place carry none.
TEST_F(Anotador, EventsSayWhereTheyHappenedAsTheirSideAttacks) {
    struct caso {
        const char* o_que;
        int lado, periodo;
        float bola_x, bola_y;  // the ball's cell corner
        t tipo;
        bool tem_lugar;
        double x, y;
    };
    // The ball's centre on the left goal line's middle: corner (-15, 316); the pitch's
    // top left corner: (-15, 70); the centre spot (377, 316).
    const caso casos[] = {
        {"a home shot at the right goal in the first half", 0, 1, 765 - 10 * PX_POR_M_X, 316, t::chute, true, 95, 34},
        {"an away shot at the left goal in the first half", 1, 1, -15 + 10 * PX_POR_M_X, 316, t::chute, true, 95, 34},
        {"an away shot at the right goal in the second half", 1, 2, 765, 316, t::chute, true, 105, 34},
        {"a home tackle at its own goal line's top corner, first half", 0, 1, -15, 70, t::desarme, true, 0, 0},
        {"the same corner for the away side: the far corner on its right", 1, 1, -15, 70, t::desarme, true, 105, 68},
        {"a ball cut out on the centre spot", 1, 2, 377, 316, t::interceptacao, true, 52.8, 34.0},
        {"a ball off the pitch is placed on its edge", 0, 1, 900, -100, t::chute, true, 105, 0},
        {"offside has no place", 0, 1, 377, 316, t::impedimento, false, 0, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        SetUp();
        pt.periodo = c.periodo;
        ocorrido e = o(c.tipo, c.lado, 9, 3);
        e.lugar_x = c.bola_x, e.lugar_y = c.bola_y, e.tem_lugar = true;
        quadro_com({e});
        ASSERT_EQ(a.folha().eventos.size(), 1u);
        const evento& ev = a.folha().eventos[0];
        EXPECT_EQ(ev.tem_lugar, c.tem_lugar);
        if (!c.tem_lugar) continue;
        EXPECT_NEAR(ev.lugar.x, c.x, 0.05);
        EXPECT_NEAR(ev.lugar.y, c.y, 0.05);
    }
}

}  // namespace
}  // namespace jogo
