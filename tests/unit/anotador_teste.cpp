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
         "defesa 1 299 109\n"},
        {"a shot off the post and the rebound caught in one frame: the catch is of no shot",
         {{o(t::chute, 0, 9), o(t::trave, 0, 9), o(t::defesa, 1, GOLEIRO_NOS_NUMEROS)}},
         "defesa 1 299\ntrave 0 109\n"},
        {"a shot wide names the last shooter, frames after it",
         {{o(t::chute, 1, 7)}, {}, {o(t::chute_fora, 1, 7)}},
         "chute_fora 1 207\n"},
        {"the ball won comes before the shot of the same frame",
         {{o(t::desarme, 1, 2, 8), o(t::chute, 1, 2)}},
         "desarme 1 202 108\n"},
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
    ASSERT_EQ(a.folha().eventos.size(), 2u);
    const evento& fora = a.folha().eventos[0];
    const evento& intervalo = a.folha().eventos[1];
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

}  // namespace
}  // namespace jogo
