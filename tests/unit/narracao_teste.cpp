// The commentary line: every rule with the state that selects it, and their precedence.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>

#include "core/campo.h"
#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "quadro/narracao.h"
#include "nome_do_caso.h"

namespace jogo {
namespace {

void nomear(char* campo, const char* nome) { std::strcpy(campo, nome); }

// Home slot 4 and away slot 4 are on the ball in turn; the passer and the shooter are
// other players, so every line shows whose name it took.
class Narracao : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
        nomear(pt.lados[0].jogador[4].nome, "Zico");
        nomear(pt.lados[1].jogador[4].nome, "Tostao");
        nomear(pt.lados[0].goleiro[0].nome, "Taffarel");
        nomear(pt.lados[1].goleiro[0].nome, "Dida");
        nomear(pt.jogadoranterior, "Rivelino");
        nomear(pt.jogadorchute, "Romario");
        // In play, long after the kick-off, with every event window closed.
        reiniciar(pt, pt.comeco, 60000);
        reiniciar(pt, pt.traveou, 60000);
        reiniciar(pt, pt.tiro_meta, 60000);
        reiniciar(pt, pt.falta, 60000);
        pt.time_bola = 0;
        pt.jogador_bola = 4;
        pt.lancamento = lance::conducao;
    }
};

void segundo_tempo() { pt.periodo = 2; }
void fora() { pt.time_bola = 1; }

struct caso_narracao {
    const char* o_que;
    std::function<void()> preparar;
    const char* linha;
};
void PrintTo(const caso_narracao& c, std::ostream* os) { *os << c.o_que; }

// Every rule with the state that selects it, and where two could hold, the one that wins.
const caso_narracao NARRACOES[] = {
    // The kick-off sequence: match of the day, referee, kick-off.
    {"match of the day", [] { pt.lancamento = lance::saida, reiniciar(pt, pt.comeco, 0); },
     "Partida do Dia: Atletico Serrano Vs Uniao Ribeirinha"},
    {"second half: sides back", [] { pt.lancamento = lance::saida, reiniciar(pt, pt.comeco, 11999), segundo_tempo(); },
     "Os Times voltam para o Segundo Tempo... "},
    {"referee from 12000", [] { pt.lancamento = lance::saida, reiniciar(pt, pt.comeco, 12000); },
     "O Juiz vai autorizar o inicio da partida..."},
    {"referee to the end of the sequence, whoever holds the ball",
     [] { pt.lancamento = lance::saida, reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS), fora(); },
     "O Juiz vai autorizar o inicio da partida..."},
    {"kick-off line once the sequence is over",
     [] { pt.lancamento = lance::saida, reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 1); }, "E Comeca o Jogo!!!"},
    {"kick-off line for 2 s", [] { pt.lancamento = lance::conducao, reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 1999); },
     "E Comeca o Jogo!!!"},
    {"second-half kick-off", [] { pt.lancamento = lance::saida, reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 1), segundo_tempo(); },
     "E Comeca o Segundo Tempo!!"},
    {"kick-off line over after 2 s", [] { reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 2000); }, "Zico vai Conduzindo a Bola..."},
    // Precedence: the kick-off line beats a post and a goal.
    {"kick-off beats a post", [] { reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 1000), reiniciar(pt, pt.traveou, 0); }, "E Comeca o Jogo!!!"},
    {"kick-off beats a goal",
     [] { reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 500), pt.lancamento = lance::gol, pt.golaco = true; }, "E Comeca o Jogo!!!"},
    // The post: the shooter's name for 1.5 s, whoever has the ball since, not over a goal.
    {"post", [] { reiniciar(pt, pt.traveou, 0), pt.lancamento = lance::chute; }, "Romario mandou na Trave!!"},
    {"post holds while another carries", [] { reiniciar(pt, pt.traveou, 1499), fora(); }, "Romario mandou na Trave!!"},
    {"post over after 1.5 s", [] { reiniciar(pt, pt.traveou, 1500); }, "Zico vai Conduzindo a Bola..."},
    {"no post during a goal", [] { reiniciar(pt, pt.traveou, 200), pt.lancamento = lance::gol, pt.golaco = true; },
     "Zico eh Gooooooolllll!!!!!"},
    {"no post line within 2 s of the sequence", [] { reiniciar(pt, pt.comeco, SEQUENCIA_SAIDA_MS + 2000), reiniciar(pt, pt.traveou, 0); },
     "Zico vai Conduzindo a Bola..."},
    // Passing, carrying, tackling, scoring.
    {"cross", [] { pt.lancamento = lance::cruzamento, pt.cruzado = true; }, "Rivelino tenta um Cruzamento para Zico"},
    {"long ball from elsewhere, under a profile", [] { pt.lancamento = lance::cruzamento, pt.cruzado = false; },
     "Rivelino faz um passe em direcao a Zico"},
    {"pass", [] { pt.lancamento = lance::passe_rasteiro; }, "Rivelino faz um passe em direcao a Zico"},
    {"away pass", [] { pt.lancamento = lance::passe_rasteiro, fora(); }, "Rivelino faz um passe em direcao a Tostao"},
    // A ball a forward plays on to himself, along the ground or in the air, is carried.
    {"ball to himself", [] { pt.lancamento = lance::passe_rasteiro, pt.bola_para_si = true; },
     "Zico vai Conduzindo a Bola..."},
    {"lofted ball to himself", [] { pt.lancamento = lance::cruzamento, pt.bola_para_si = true, fora(); },
     "Tostao vai Conduzindo a Bola..."},
    {"dribble", [] { pt.lancamento = lance::disputa, pt.narra_drible = 1; }, "Zico dribla o adversario..."},
    {"tackle won", [] { pt.lancamento = lance::disputa; }, "Zico rouba a bola e sai jogando..."},
    {"carrying", [] { pt.lancamento = lance::conducao; }, "Zico vai Conduzindo a Bola..."},
    {"goal", [] { pt.lancamento = lance::gol, pt.golaco = true; }, "Zico eh Gooooooolllll!!!!!"},
    // The goalkeeper's ball: the keeper is the holder.
    {"catch beats ball sent wide",
     [] { pt.lancamento = lance::bola_do_goleiro, pt.defendido = true, reiniciar(pt, pt.tiro_meta, 0); },
     "Taffarel agarra a Bola!!!"},
    {"ball sent wide", [] { pt.lancamento = lance::bola_do_goleiro, reiniciar(pt, pt.tiro_meta, 1499); },
     "Rivelino mandou pra fora..."},
    {"goal kick", [] { pt.lancamento = lance::bola_do_goleiro, reiniciar(pt, pt.tiro_meta, 1500); },
     "Taffarel vai repor a bola em jogo..."},
    {"away goal kick", [] { pt.lancamento = lance::bola_do_goleiro, reiniciar(pt, pt.tiro_meta, 1500), fora(); },
     "Dida Vai repor a bola em jogo..."},
    {"away catch", [] { pt.lancamento = lance::bola_do_goleiro, pt.defendido = true, fora(); },
     "Dida agarra a Bola!!!"},
    // Free kicks.
    {"caught offside", [] { pt.lancamento = lance::falta, pt.impedimento = true, reiniciar(pt, pt.falta, 1499); },
     "Rivelino foi Pego em Impedimento!!"},
    {"offside free kick", [] { pt.lancamento = lance::falta, pt.impedimento = true, reiniciar(pt, pt.falta, 1500); },
     "Zico vai cobrar o Impedimento..."},
    {"away offside free kick", [] { pt.lancamento = lance::falta, pt.impedimento = true, reiniciar(pt, pt.falta, 1500), fora(); },
     "Tostao Vai cobrar o Impedimento..."},
    {"free kick", [] { pt.lancamento = lance::falta, reiniciar(pt, pt.falta, 0); }, "Zico vai bater a falta..."},
    {"away free kick", [] { pt.lancamento = lance::falta, reiniciar(pt, pt.falta, 0), fora(); }, "Tostao Vai bater a falta..."},
    // Shots and headers.
    {"header", [] { pt.lancamento = lance::chute, pt.chute_de_cabeca = true, reiniciar(pt, pt.cabecada, 350); },
     "Zico cabeceia a bola no gol e..."},
    {"away header", [] { pt.lancamento = lance::chute, pt.chute_de_cabeca = true, reiniciar(pt, pt.cabecada), fora(); },
     "Tostao cabeceia a bola no gol e..."},
    {"the header still flying after its player's moment: still a header",
     [] { pt.lancamento = lance::chute, pt.chute_de_cabeca = true, reiniciar(pt, pt.cabecada, 8000); },
     "Zico cabeceia a bola no gol e..."},
    {"shot", [] { pt.lancamento = lance::chute; }, "Zico chuta a bola no gol e..."},
    {"away shot", [] { pt.lancamento = lance::chute, fora(); }, "Tostao Chuta a bola no gol e..."},
    // No rule holds: the holder's name alone.
    {"no rule", [] { pt.lancamento = static_cast<lance>(5); }, "Zico"},
};

class NarracaoRegra : public Narracao, public ::testing::WithParamInterface<caso_narracao> {};

TEST_P(NarracaoRegra, EachRuleWithTheStateThatSelectsIt) {
    GetParam().preparar();
    char narra[TAMANHO_NARRACAO];
    compor_narracao(pt, narra);
    EXPECT_STREQ(narra, GetParam().linha);
}

INSTANTIATE_TEST_SUITE_P(Regras, NarracaoRegra, ::testing::ValuesIn(NARRACOES), nome_do_caso<caso_narracao>);

// The longest fragments after the longest names still fit the line.
TEST_F(Narracao, LongestNamesStayWithinTheLine) {
    std::memset(pt.jogadoranterior, 'a', 79);
    pt.jogadoranterior[79] = '\0';
    std::memset(pt.lados[0].jogador[4].nome, 'b', 29);
    pt.lados[0].jogador[4].nome[29] = '\0';
    pt.lancamento = lance::cruzamento;
    pt.cruzado = true;
    char narra[TAMANHO_NARRACAO];
    compor_narracao(pt, narra);
    EXPECT_EQ(std::strlen(narra), 79u + std::strlen(" tenta um Cruzamento para ") + 29u);
}

}  // namespace
}  // namespace jogo
