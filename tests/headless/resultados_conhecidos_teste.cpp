// Known results: the result lines of the default league's fixture for twenty seeds,
// two pairings of formations and a small season's table, held to the bytes they had
// when the rules last changed on purpose. Any change of the rules, the league
// generator or the result line shows here, seed by seed.
// To renew after a deliberate change: run this test and copy the "now" entries it prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gerador_apoio.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/leitura.h"
#include "data/tabelas.h"
#include "quadro/partida_sem_tela.h"
#include "temporada/calendario.h"
#include "temporada/projecao.h"
#include "temporada/tabela.h"
#include "temporada/temporada.h"

namespace jogo {
namespace {

// FNV-1a: the whole line in 64 bits, printed beside the score for a look.
std::uint64_t impressao_da_linha(const std::string& s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

struct conhecido {
    unsigned semente;
    int formacao_casa, formacao_fora;  // -1: the fixture's
    int gols_casa, gols_fora;
    std::uint64_t impressao;
};

const conhecido CONHECIDOS[] = {
    {1, -1, -1, 2, 0, 0x0928e4530aec503aull},
    {2, -1, -1, 2, 0, 0xc264af0e12e84d8dull},
    {3, -1, -1, 0, 1, 0x6e31f62de76529a6ull},
    {4, -1, -1, 1, 0, 0xdeb8680e30e6ac58ull},
    {5, -1, -1, 0, 1, 0x66b397c46d00df24ull},
    {6, -1, -1, 1, 1, 0x8d799e110b45f632ull},
    {7, -1, -1, 3, 2, 0x497493ebe6f50598ull},
    {8, -1, -1, 0, 2, 0xd8d738471983c427ull},
    {9, -1, -1, 0, 1, 0x705bc7c6b1d60002ull},
    {10, -1, -1, 3, 0, 0x5152d40224e49834ull},
    {11, -1, -1, 0, 2, 0x9ef4c054f8a1f8d8ull},
    {12, -1, -1, 0, 2, 0x0f6e4726380232c1ull},
    {13, -1, -1, 3, 2, 0x4c8158a946696906ull},
    {14, -1, -1, 0, 0, 0xe3bcbf0dc3980793ull},
    {15, -1, -1, 0, 1, 0x868e9b4793629feeull},
    {16, -1, -1, 2, 0, 0x80328a1c1dbcf989ull},
    {17, -1, -1, 0, 1, 0x912bfab198a028a3ull},
    {18, -1, -1, 0, 1, 0x4bfa33ef9e4ce96aull},
    {19, -1, -1, 0, 1, 0x3b31ed188bc59eccull},
    {20, -1, -1, 2, 1, 0x239f292b1a9d7bb1ull},
    {1, 1, 0, 1, 0, 0x65d86e0d023ceceaull},
    {2, 5, 4, 1, 2, 0xab28764928670fd9ull},
};

class ResultadosConhecidos : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string raiz = arvore_de_teste().string();
        ler_liga(raiz);
        dia_ = ler_lista(arquivo_config(raiz, ARQUIVO_LISTA));
    }
    partida_do_dia dia_{};
};

TEST_F(ResultadosConhecidos, TheDefaultFixturesResultLinesAreUnchanged) {
    std::string renovar;
    for (const conhecido& c : CONHECIDOS) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.semente << ", formations " << c.formacao_casa << ","
                                          << c.formacao_fora);
        opcoes_partida o;
        o.semente = c.semente;
        o.partida = &dia_;
        o.formacoes[0] = c.formacao_casa;
        o.formacoes[1] = c.formacao_fora;
        const resultado_partida r = jogar_sem_tela(o);
        char agora[160];
        std::snprintf(agora, sizeof agora, "    {%u, %d, %d, %d, %d, 0x%016llxull},\n", c.semente, c.formacao_casa,
                      c.formacao_fora, r.score1, r.score2,
                      static_cast<unsigned long long>(impressao_da_linha(r.json)));
        renovar += agora;
        EXPECT_EQ(r.score1, c.gols_casa);
        EXPECT_EQ(r.score2, c.gols_fora);
        EXPECT_EQ(impressao_da_linha(r.json), c.impressao) << "the line is now:\n" << r.json;
    }
    if (HasFailure()) std::printf("now:\n%s", renovar.c_str());
}

// A season of the league's first four clubs from seed 11, played as partida
// --temporada plays it (each match from its own seed), and its table line.
const char TABELA_CONHECIDA[] =
    "{\"tabela\":["
    "{\"posicao\":1,\"cod\":2,\"nome\":\"União Ribeirinha\",\"jogos\":6,\"vitorias\":4,\"empates\":0,\"derrotas\":2,\"gols_pro\":9,\"gols_contra\":4,\"saldo\":5,\"pontos\":12},"
    "{\"posicao\":2,\"cod\":3,\"nome\":\"Grêmio Campo Belo\",\"jogos\":6,\"vitorias\":3,\"empates\":2,\"derrotas\":1,\"gols_pro\":6,\"gols_contra\":2,\"saldo\":4,\"pontos\":11},"
    "{\"posicao\":3,\"cod\":1,\"nome\":\"Atlético Serra Azul\",\"jogos\":6,\"vitorias\":2,\"empates\":2,\"derrotas\":2,\"gols_pro\":4,\"gols_contra\":3,\"saldo\":1,\"pontos\":8},"
    "{\"posicao\":4,\"cod\":4,\"nome\":\"Esporte Clube Ipê\",\"jogos\":6,\"vitorias\":0,\"empates\":2,\"derrotas\":4,\"gols_pro\":1,\"gols_contra\":11,\"saldo\":-10,\"pontos\":2}"
    "]}";

TEST_F(ResultadosConhecidos, ASmallSeasonsTableIsUnchanged) {
    const std::vector<confronto> jogos = calendario(4);
    std::vector<escalacao> elencos;
    std::vector<clube_tabela> clubes;
    for (int k = 0; k < 4; ++k) {
        elencos.push_back(escalar_clube(k));
        clubes.push_back({equipe[k].cod, latin1_para_utf8(nome_escrito_clube[k])});
    }
    std::vector<placar> placares;
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const partida_do_dia p =
            partida(jogos[i].mandante, jogos[i].visitante, elencos[jogos[i].mandante], elencos[jogos[i].visitante]);
        opcoes_partida o;
        o.semente = semente_da_partida(11, static_cast<int>(i));
        o.partida = &p;
        const resultado_partida r = jogar_sem_tela(o);
        placares.push_back({r.score1, r.score2});
    }
    EXPECT_EQ(tabela_json(classificar(clubes, jogos, placares)), TABELA_CONHECIDA);
}

}  // namespace
}  // namespace jogo
