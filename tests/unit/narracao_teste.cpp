// The commentary line: every rule with the state that selects it, and their precedence.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>

#include "core/campo.h"
#include "core/estado.h"
#include "data/tabelas.h"
#include "estado_teste.h"
#include "present/narracao.h"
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
        nomear(lados[0].jogador[4].nome, "Zico");
        nomear(lados[1].jogador[4].nome, "Tostao");
        nomear(lados[0].goleiro[0].nome, "Taffarel");
        nomear(lados[1].goleiro[0].nome, "Dida");
        nomear(jogadoranterior, "Rivelino");
        nomear(jogadorchute, "Romario");
        // In play, long after the kick-off, with every event window closed.
        comeco = 60000;
        traveou = 60000;
        tiro_meta = 60000;
        falta = 60000;
        time_bola = 0;
        jogador_bola = 4;
        lancamento = LANCE_CONDUCAO;
    }
};

void segundo_tempo() { periodo = 2; }
void fora() { time_bola = 1; }

struct caso_narracao {
    const char* o_que;
    std::function<void()> preparar;
    const char* linha;
};
void PrintTo(const caso_narracao& c, std::ostream* os) { *os << c.o_que; }

// Every rule with the state that selects it, and where two could hold, the one that wins.
const caso_narracao CASOS[] = {
    // The kick-off sequence: match of the day, referee, kick-off.
    {"match of the day", [] { lancamento = LANCE_SAIDA, comeco = 0; },
     "Partida do Dia: Atletico Serrano Vs Uniao Ribeirinha"},
    {"second half: sides back", [] { lancamento = LANCE_SAIDA, comeco = 11999, segundo_tempo(); },
     "Os Times voltam para o Segundo Tempo... "},
    {"referee from 12000", [] { lancamento = LANCE_SAIDA, comeco = 12000; },
     "O Juiz vai autorizar o inicio da partida..."},
    {"referee to the end of the sequence, whoever holds the ball",
     [] { lancamento = LANCE_SAIDA, comeco = SEQUENCIA_SAIDA_MS, fora(); },
     "O Juiz vai autorizar o inicio da partida..."},
    {"kick-off line once the sequence is over", [] { lancamento = LANCE_SAIDA, comeco = SEQUENCIA_SAIDA_MS + 1; },
     "E Comeca o Jogo!!!"},
    {"kick-off line for 2 s", [] { lancamento = LANCE_CONDUCAO, comeco = SEQUENCIA_SAIDA_MS + 1999; },
     "E Comeca o Jogo!!!"},
    {"second-half kick-off", [] { lancamento = LANCE_SAIDA, comeco = SEQUENCIA_SAIDA_MS + 1, segundo_tempo(); },
     "E Comeca o Segundo Tempo!!"},
    {"kick-off line over after 2 s", [] { comeco = SEQUENCIA_SAIDA_MS + 2000; }, "Zico vai Conduzindo a Bola..."},
    // Precedence: the kick-off line beats a post and a goal.
    {"kick-off beats a post", [] { comeco = SEQUENCIA_SAIDA_MS + 1000, traveou = 0; }, "E Comeca o Jogo!!!"},
    {"kick-off beats a goal", [] { comeco = SEQUENCIA_SAIDA_MS + 500, lancamento = LANCE_GOL, golaco = true; },
     "E Comeca o Jogo!!!"},
    // The post: the shooter's name for 1.5 s, whoever has the ball since, not over a goal.
    {"post", [] { traveou = 0, lancamento = LANCE_CHUTE; }, "Romario mandou na Trave!!"},
    {"post holds while another carries", [] { traveou = 1499, fora(); }, "Romario mandou na Trave!!"},
    {"post over after 1.5 s", [] { traveou = 1500; }, "Zico vai Conduzindo a Bola..."},
    {"no post during a goal", [] { traveou = 200, lancamento = LANCE_GOL, golaco = true; },
     "Zico eh Gooooooolllll!!!!!"},
    {"no post line within 2 s of the sequence", [] { comeco = SEQUENCIA_SAIDA_MS + 2000, traveou = 0; },
     "Zico vai Conduzindo a Bola..."},
    // Passing, carrying, tackling, scoring.
    {"cross", [] { lancamento = LANCE_CRUZAMENTO; }, "Rivelino tenta um Cruzamento para Zico"},
    {"pass", [] { lancamento = LANCE_PASSE_RASTEIRO; }, "Rivelino faz um passe em direcao a Zico"},
    {"away pass", [] { lancamento = LANCE_PASSE_RASTEIRO, fora(); }, "Rivelino faz um passe em direcao a Tostao"},
    // A ball a forward plays on to himself, along the ground or in the air, is carried.
    {"ball to himself", [] { lancamento = LANCE_PASSE_RASTEIRO, bola_para_si = true; },
     "Zico vai Conduzindo a Bola..."},
    {"lofted ball to himself", [] { lancamento = LANCE_CRUZAMENTO, bola_para_si = true, fora(); },
     "Tostao vai Conduzindo a Bola..."},
    {"dribble", [] { lancamento = LANCE_DISPUTA, narra_drible = 1; }, "Zico dribla o adversario..."},
    {"tackle won", [] { lancamento = LANCE_DISPUTA; }, "Zico rouba a bola e sai jogando..."},
    {"carrying", [] { lancamento = LANCE_CONDUCAO; }, "Zico vai Conduzindo a Bola..."},
    {"goal", [] { lancamento = LANCE_GOL, golaco = true; }, "Zico eh Gooooooolllll!!!!!"},
    // The goalkeeper's ball: the keeper is the holder.
    {"catch beats ball sent wide", [] { lancamento = LANCE_BOLA_DO_GOLEIRO, defendido = true, tiro_meta = 0; },
     "Taffarel agarra a Bola!!!"},
    {"ball sent wide", [] { lancamento = LANCE_BOLA_DO_GOLEIRO, tiro_meta = 1499; }, "Rivelino mandou pra fora..."},
    {"goal kick", [] { lancamento = LANCE_BOLA_DO_GOLEIRO, tiro_meta = 1500; }, "Taffarel vai repor a bola em jogo..."},
    {"away goal kick", [] { lancamento = LANCE_BOLA_DO_GOLEIRO, tiro_meta = 1500, fora(); },
     "Dida Vai repor a bola em jogo..."},
    {"away catch", [] { lancamento = LANCE_BOLA_DO_GOLEIRO, defendido = true, fora(); }, "Dida agarra a Bola!!!"},
    // Free kicks.
    {"caught offside", [] { lancamento = LANCE_FALTA, impedimento = true, falta = 1499; },
     "Rivelino foi Pego em Impedimento!!"},
    {"offside free kick", [] { lancamento = LANCE_FALTA, impedimento = true, falta = 1500; },
     "Zico vai cobrar o Impedimento..."},
    {"away offside free kick", [] { lancamento = LANCE_FALTA, impedimento = true, falta = 1500, fora(); },
     "Tostao Vai cobrar o Impedimento..."},
    {"free kick", [] { lancamento = LANCE_FALTA, falta = 0; }, "Zico vai bater a falta..."},
    {"away free kick", [] { lancamento = LANCE_FALTA, falta = 0, fora(); }, "Tostao Vai bater a falta..."},
    // Shots and headers.
    {"header", [] { lancamento = LANCE_CHUTE, cabeceio = true; }, "Zico cabeceia a bola no gol e..."},
    {"away header", [] { lancamento = LANCE_CHUTE, cabeceio = true, fora(); }, "Tostao cabeceia a bola no gol e..."},
    {"shot", [] { lancamento = LANCE_CHUTE; }, "Zico chuta a bola no gol e..."},
    {"away shot", [] { lancamento = LANCE_CHUTE, fora(); }, "Tostao Chuta a bola no gol e..."},
    // No rule holds: the holder's name alone.
    {"no rule", [] { lancamento = 5; }, "Zico"},
};

class NarracaoRegra : public Narracao, public ::testing::WithParamInterface<caso_narracao> {};

TEST_P(NarracaoRegra, EachRuleWithTheStateThatSelectsIt) {
    GetParam().preparar();
    char narra[TAMANHO_NARRACAO];
    compor_narracao(narra);
    EXPECT_STREQ(narra, GetParam().linha);
}

INSTANTIATE_TEST_SUITE_P(Regras, NarracaoRegra, ::testing::ValuesIn(CASOS), nome_do_caso<caso_narracao>);

// The longest fragments after the longest names still fit the line.
TEST_F(Narracao, LongestNamesStayWithinTheLine) {
    std::memset(jogadoranterior, 'a', 79);
    jogadoranterior[79] = '\0';
    std::memset(lados[0].jogador[4].nome, 'b', 29);
    lados[0].jogador[4].nome[29] = '\0';
    lancamento = LANCE_CRUZAMENTO;
    char narra[TAMANHO_NARRACAO];
    compor_narracao(narra);
    EXPECT_EQ(std::strlen(narra), 79u + std::strlen(" tenta um Cruzamento para ") + 29u);
}

}  // namespace
}  // namespace jogo
