// Known results: the result lines of the default league's fixture for twenty seeds,
// two pairings of formations and a small season's table by the six files' rules, and
// five seeds under a profile weighing every effect and under the profile the default
// league ships, held to the bytes they had when the rules last changed on purpose. Any change of the rules, the league
// generator or the result line shows here, seed by seed.
// To renew after a deliberate change: run this test and copy the "now" entries it prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "estado_teste.h"
#include "gerador_apoio.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/leitura.h"
#include "data/liga.h"
#include "data/regras.h"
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
    {1, -1, -1, 1, 3, 0x587fc03daf3e1cf3ull},
    {2, -1, -1, 1, 2, 0x80567221553891d1ull},
    {3, -1, -1, 1, 0, 0x3f9aada9731f0c13ull},
    {4, -1, -1, 0, 3, 0xdeaf213f9cc33037ull},
    {5, -1, -1, 0, 1, 0x697bd4ec026c640full},
    {6, -1, -1, 0, 1, 0x1c66ddb9661e2080ull},
    {7, -1, -1, 1, 0, 0x7df63989c1aa7605ull},
    {8, -1, -1, 0, 1, 0xc778bfef483a5df8ull},
    {9, -1, -1, 0, 0, 0xd34e74427ae323cbull},
    {10, -1, -1, 1, 0, 0x0efbb9f5086a844bull},
    {11, -1, -1, 1, 1, 0x499d3df90482f42dull},
    {12, -1, -1, 0, 0, 0x2567a5ac3338fd3full},
    {13, -1, -1, 2, 0, 0x0a2a5d8d66a6ede4ull},
    {14, -1, -1, 1, 2, 0x61365d72c04d87e2ull},
    {15, -1, -1, 2, 2, 0x7e115f27a07117f3ull},
    {16, -1, -1, 0, 2, 0xf026f281dbbab7c7ull},
    {17, -1, -1, 2, 1, 0x406925ec918bf5f1ull},
    {18, -1, -1, 1, 0, 0x5643a71eb756585full},
    {19, -1, -1, 0, 1, 0x0edc356b6ec08827ull},
    {20, -1, -1, 2, 3, 0x4aef4346799ebdbcull},
    {1, 1, 0, 0, 1, 0xc13ee874f6f2a5afull},
    {2, 5, 4, 1, 4, 0xd0e651b1e78282c2ull},
};

class ResultadosConhecidos : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string raiz = arvore_de_teste().string();
        ler_liga(lg, raiz);
        dia_ = ler_lista(arquivo_config(raiz, ARQUIVO_LISTA));
        // The six files' rules by default; the profile the tree ships has its own test.
        perfil_padrao_ = lg.regras;
        lg.regras = perfil_regras{};
    }
    void TearDown() override { lg.regras = perfil_regras{}; }  // the tests after these play without one

    // The fixture's lines for seeds 1.. as many as `conhecidos` holds, under the profile
    // `lg` has now; prints the lines to paste on a mismatch.
    void conferir_sementes(const std::vector<conhecido>& conhecidos) {
        std::string renovar;
        for (const conhecido& c : conhecidos) {
            SCOPED_TRACE(::testing::Message() << "seed " << c.semente);
            opcoes_partida o;
            o.semente = c.semente;
            o.partida = &dia_;
            const resultado_partida r = jogar_sem_tela(pt, lg, o);
            char agora[160];
            std::snprintf(agora, sizeof agora, "    {%u, -1, -1, %d, %d, 0x%016llxull},\n", c.semente, r.placar[0],
                          r.placar[1], static_cast<unsigned long long>(impressao_da_linha(r.json)));
            renovar += agora;
            EXPECT_EQ(r.placar[0], c.gols_casa);
            EXPECT_EQ(r.placar[1], c.gols_fora);
            EXPECT_EQ(impressao_da_linha(r.json), c.impressao) << "the line is now:\n" << r.json;
        }
        if (HasFailure()) std::printf("now:\n%s", renovar.c_str());
    }

    partida_do_dia dia_{};
    perfil_regras perfil_padrao_;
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
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        char agora[160];
        std::snprintf(agora, sizeof agora, "    {%u, %d, %d, %d, %d, 0x%016llxull},\n", c.semente, c.formacao_casa,
                      c.formacao_fora, r.placar[0], r.placar[1],
                      static_cast<unsigned long long>(impressao_da_linha(r.json)));
        renovar += agora;
        EXPECT_EQ(r.placar[0], c.gols_casa);
        EXPECT_EQ(r.placar[1], c.gols_fora);
        EXPECT_EQ(impressao_da_linha(r.json), c.impressao) << "the line is now:\n" << r.json;
    }
    if (HasFailure()) std::printf("now:\n%s", renovar.c_str());
}

// The same fixture under a rules profile that weighs every effect, seeds 1 to 5: each
// weight's rule held to the bytes it played when the profile last changed on purpose.
const std::vector<conhecido> CONHECIDOS_COM_PERFIL = {
    {1, -1, -1, 2, 2, 0x6541890caa2ad148ull}, {2, -1, -1, 0, 0, 0x20be2d757c64e453ull},
    {3, -1, -1, 1, 1, 0xa9c74cb774d6726aull}, {4, -1, -1, 0, 2, 0x6e477a9ed682034bull},
    {5, -1, -1, 1, 1, 0x4c43b1880c1c3f1cull},
};

TEST_F(ResultadosConhecidos, TheFixturesLinesUnderAFullProfileAreUnchanged) {
    lg.regras.lido = true;
    const std::pair<peso, double> pesos[] = {
        {peso::mando, 3},        {peso::chute, 0.1},      {peso::goleiro, 0.2}, {peso::potencia, 1},
        {peso::passe, 0.5},      {peso::intercep, 0.5},   {peso::cabeceio, 0.3}, {peso::resistencia, 0.5},
        {peso::posse, 0.5},      {peso::forca, 0.5},      {peso::cruzamento, 0.5},  {peso::ocasiao, 1},
        {peso::pressao, 0.5},
    };
    for (const auto& [p, v] : pesos) lg.regras.valor[static_cast<int>(p)] = v;
    lg.regras.assinatura = assinatura_de(lg.regras);
    for (int i = 0; i < NUM_PESOS; ++i) EXPECT_NE(lg.regras.valor[i], 0) << PESOS[i].nome << " is left out";
    conferir_sementes(CONHECIDOS_COM_PERFIL);
}

// The default league as the generator makes it, with the profile it ships: what `make run`
// and the seasons play.
const std::vector<conhecido> CONHECIDOS_DA_LIGA_PADRAO = {
    {1, -1, -1, 2, 0, 0xfe3f3780f3a434eeull}, {2, -1, -1, 1, 2, 0xa858942a52d2fc71ull},
    {3, -1, -1, 2, 1, 0xfb619d99a8ccf94bull}, {4, -1, -1, 1, 0, 0x7e65375d72401a12ull},
    {5, -1, -1, 0, 1, 0xa69cd03b5abac01full},
};

TEST_F(ResultadosConhecidos, TheDefaultLeaguesLinesUnderItsOwnProfileAreUnchanged) {
    ASSERT_TRUE(perfil_padrao_.lido) << "the generator made no regras.txt";
    for (int i = 0; i < NUM_PESOS; ++i) EXPECT_NE(perfil_padrao_.valor[i], 0) << PESOS[i].nome << " plays no part";
    lg.regras = perfil_padrao_;
    conferir_sementes(CONHECIDOS_DA_LIGA_PADRAO);
}

// A season of the league's first four clubs from seed 11, played as partida
// --temporada plays it (each match from its own seed), and its table line.
const char TABELA_CONHECIDA[] =
    "{\"tabela\":["
    "{\"posicao\":1,\"cod\":3,\"nome\":\"Grêmio Campo Belo\",\"jogos\":6,\"vitorias\":3,\"empates\":3,\"derrotas\":0,\"gols_pro\":8,\"gols_contra\":2,\"saldo\":6,\"pontos\":12},"
    "{\"posicao\":2,\"cod\":1,\"nome\":\"Atlético Serra Azul\",\"jogos\":6,\"vitorias\":3,\"empates\":2,\"derrotas\":1,\"gols_pro\":5,\"gols_contra\":5,\"saldo\":0,\"pontos\":11},"
    "{\"posicao\":3,\"cod\":2,\"nome\":\"União Ribeirinha\",\"jogos\":6,\"vitorias\":2,\"empates\":1,\"derrotas\":3,\"gols_pro\":6,\"gols_contra\":6,\"saldo\":0,\"pontos\":7},"
    "{\"posicao\":4,\"cod\":4,\"nome\":\"Esporte Clube Ipê\",\"jogos\":6,\"vitorias\":0,\"empates\":2,\"derrotas\":4,\"gols_pro\":1,\"gols_contra\":7,\"saldo\":-6,\"pontos\":2}"
    "]}";

TEST_F(ResultadosConhecidos, ASmallSeasonsTableIsUnchanged) {
    const std::vector<confronto> jogos = calendario(4);
    std::vector<escalacao> elencos;
    std::vector<clube_tabela> clubes;
    for (int k = 0; k < 4; ++k) {
        elencos.push_back(escalar_clube(lg, k));
        clubes.push_back({lg.equipe[k].cod, latin1_para_utf8(lg.nome_escrito_clube[k])});
    }
    std::vector<placar> placares;
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const partida_do_dia p =
            dia_de_jogo(jogos[i].mandante, jogos[i].visitante, elencos[jogos[i].mandante], elencos[jogos[i].visitante]);
        opcoes_partida o;
        o.semente = semente_da_partida(11, static_cast<int>(i));
        o.partida = &p;
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        placares.push_back({r.placar[0], r.placar[1]});
    }
    EXPECT_EQ(tabela_json(classificar(clubes, jogos, placares)), TABELA_CONHECIDA);
}

}  // namespace
}  // namespace jogo
