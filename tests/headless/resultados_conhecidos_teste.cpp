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
    {1, -1, -1, 2, 0, 0xb7f24e9d42fa8b09ull},
    {2, -1, -1, 2, 0, 0x31a6be3fd27d108full},
    {3, -1, -1, 2, 1, 0x8bd6f9405d78d219ull},
    {4, -1, -1, 1, 0, 0x75606fd5c8656096ull},
    {5, -1, -1, 0, 1, 0x08d4d8fc4975026cull},
    {6, -1, -1, 1, 1, 0x25668497727f5160ull},
    {7, -1, -1, 3, 2, 0x7fc78a50f63b2721ull},
    {8, -1, -1, 0, 2, 0xde8fc5197ce670a6ull},
    {9, -1, -1, 0, 1, 0x74cba11a63045819ull},
    {10, -1, -1, 3, 0, 0x340b61679842e2b7ull},
    {11, -1, -1, 0, 2, 0x97c80102bcc082d4ull},
    {12, -1, -1, 0, 2, 0x3839a45b7a8d818eull},
    {13, -1, -1, 3, 2, 0xfb5a0f3c360ad8d1ull},
    {14, -1, -1, 0, 0, 0x55ea15b19a7f0bfcull},
    {15, -1, -1, 0, 1, 0xb59b976107514930ull},
    {16, -1, -1, 2, 0, 0x27da39999f37b47cull},
    {17, -1, -1, 0, 1, 0xa785b48ab5a18cddull},
    {18, -1, -1, 0, 1, 0x3e7b882adbd8da40ull},
    {19, -1, -1, 0, 1, 0x79d0c2f458ce8dc2ull},
    {20, -1, -1, 2, 1, 0x4f9652c205255cedull},
    {1, 1, 0, 1, 0, 0xae2c6c87cdc10172ull},
    {2, 5, 4, 1, 2, 0xae3c2010ed0ae2f6ull},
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
    "{\"posicao\":1,\"clube\":\"Uniao Ribeirinha\",\"jogos\":6,\"vitorias\":4,\"empates\":0,\"derrotas\":2,\"gols_pro\":9,\"gols_contra\":3,\"saldo\":6,\"pontos\":12},"
    "{\"posicao\":2,\"clube\":\"Gremio Campo Belo\",\"jogos\":6,\"vitorias\":3,\"empates\":2,\"derrotas\":1,\"gols_pro\":6,\"gols_contra\":2,\"saldo\":4,\"pontos\":11},"
    "{\"posicao\":3,\"clube\":\"Atletico Serra Azul\",\"jogos\":6,\"vitorias\":2,\"empates\":2,\"derrotas\":2,\"gols_pro\":4,\"gols_contra\":3,\"saldo\":1,\"pontos\":8},"
    "{\"posicao\":4,\"clube\":\"Esporte Clube Ipe\",\"jogos\":6,\"vitorias\":0,\"empates\":2,\"derrotas\":4,\"gols_pro\":1,\"gols_contra\":12,\"saldo\":-11,\"pontos\":2}"
    "]}";

TEST_F(ResultadosConhecidos, ASmallSeasonsTableIsUnchanged) {
    const std::vector<confronto> jogos = calendario(4);
    std::vector<escalacao> elencos;
    std::vector<std::string> nomes;
    for (int k = 0; k < 4; ++k) {
        elencos.push_back(escalar_clube(k));
        nomes.push_back(latin1_para_utf8(equipe[k].nome));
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
    EXPECT_EQ(tabela_json(classificar(nomes, jogos, placares)), TABELA_CONHECIDA);
}

}  // namespace
}  // namespace jogo
