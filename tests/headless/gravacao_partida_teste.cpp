// A whole match on record: played with a pause, replays asked for with R and goals'
// replays, recorded, then played again from the recording: the same result line, the
// same sounds at the same frames, the same boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "estado_teste.h"
#include "core/partida.h"
#include "core/gravacao.h"
#include "core/gravador.h"
#include "core/reprodutor.h"
#include "quadro/partida_sem_tela.h"
#include "plataforma_teste.h"
#include "quadro/quadro.h"

namespace jogo {
namespace {

namespace fs = std::filesystem;

struct partida_jogada {
    std::string json;
    std::vector<amostra> sons;
    std::vector<int> quadros_dos_sons;
    std::vector<std::string> caixas;
    bool ate_o_fim = false;
};

// A match of seed 6 on `p`, drawn, recorded to `g` or played from `r`; unless played
// from a recording, keys pressed at given frames: P at 2000 and C after 200 pictures of
// the pause, R at 6000, the home manager's F2 held from 3000 to 3002 (one order: 4-4-2),
// Shift and F5 at 4500 (the away side's 5-3-2) and F7 at 5000 (the home side's most tired
// man off) when `ordens`, Escape at `escape` (0: never).
partida_jogada jogar(plataforma_virtual& p, gravador* g, reprodutor* r, int escape, bool ordens = true) {
    montar_partida(pt, vis, lg, p, 6, true);
    vis.gravando = g;
    vis.revendo = r;
    if (r) escape = 0, ordens = false;
    anotador a;
    a.comecar(pt);
    bool pausado = false;
    int pausa = 0;
    p.ao_mostrar = [&] {
        if (pausado && ++pausa == 200) p.apertar(tecla::c);
    };
    for (int n = 1; n < 100000; ++n) {
        pausado = n == 2000 && !r;
        p.apertar(tecla::p, n == 2000 && !r);
        p.apertar(tecla::c, false);
        p.apertar(tecla::r, n == 6000 && !r);
        p.apertar(tecla::f2, ordens && n >= 3000 && n <= 3002);
        p.apertar(tecla::f5, ordens && n == 4500);
        p.apertar(tecla::shift, ordens && n == 4500);
        p.apertar(tecla::f7, ordens && n == 5000);
        p.apertar(tecla::esc, n == escape);
        const bool segue = quadro(vis, pt);
        a.observar(pt);
        if (!segue) break;
    }
    partida_jogada j;
    j.json = sumula_json(pt, a.folha(), 6);
    for (const auto& s : p.sons) {
        j.sons.push_back(s.qual);
        j.quadros_dos_sons.push_back(s.quadro);  // pictures shown before it
    }
    j.caixas = p.mensagens;
    j.ate_o_fim = pt.apito_final;
    if (g) g->fechar(pt.tique);
    desmontar_partida(pt, vis);
    return j;
}

class GravacaoPartida : public ::testing::Test {
protected:
    void SetUp() override { arquivo = (fs::temp_directory_path() / ("partida_" + std::to_string(::getpid()) + ".rec")).string(); }
    void TearDown() override { fs::remove(arquivo); }
    std::string arquivo;
};

TEST_F(GravacaoPartida, AMatchPlayedFromItsRecordingIsTheSameMatch) {
    for (int escape : {0, 9000}) {
        SCOPED_TRACE(escape ? "ended by Escape" : "to full time");
        partida_jogada original;
        {
            plataforma_virtual p;
            cabecalho_gravacao c;
            c.versao = PARTIDA_VERSAO;
            c.liga = impressao_da_liga(".");
            gravador g(arquivo, c);
            original = jogar(p, &g, nullptr, escape);
        }
        EXPECT_EQ(original.ate_o_fim, escape == 0);
        // Each key that went down gave one order, to its side.
        const auto vezes = [&](const std::string& s) {
            int n = 0;
            for (std::size_t i = original.json.find(s); i != std::string::npos; i = original.json.find(s, i + 1)) ++n;
            return n;
        };
        EXPECT_EQ(vezes("\"tipo\":\"formacao\""), 2) << original.json;
        EXPECT_EQ(vezes("\"lado\":\"mandante\",\"tipo\":\"formacao\",\"formacao\":1"), 1);
        EXPECT_EQ(vezes("\"lado\":\"visitante\",\"tipo\":\"formacao\",\"formacao\":4"), 1);
        EXPECT_EQ(vezes("\"lado\":\"mandante\",\"tipo\":\"substituicao\""), 1) << original.json;
        EXPECT_EQ(original.caixas.size(), escape ? 0u : 2u);
        EXPECT_LT(fs::file_size(arquivo), 2u * 1024) << "a whole match in a few records";

        const gravacao g = gravacao::ler(arquivo);
        plataforma_virtual p;
        reprodutor r(g);
        const partida_jogada outra = jogar(p, nullptr, &r, 0);  // what came in comes from the recording
        EXPECT_EQ(outra.json, original.json);
        EXPECT_EQ(outra.sons, original.sons);
        EXPECT_EQ(outra.quadros_dos_sons, original.quadros_dos_sons);
        EXPECT_EQ(outra.caixas, original.caixas);
        EXPECT_EQ(outra.ate_o_fim, original.ate_o_fim);
        EXPECT_TRUE(r.terminou()) << "every record was played";
        EXPECT_NO_THROW(r.conferir_fim(pt.tique, outra.ate_o_fim));
    }
}

// The keys a viewer presses change nothing of the match: a pause, a replay asked for
// with R, a slow machine that skips drawing, fast mode on and off, each stops or paces
// the showing, never the game's time. The line is the one the headless runner prints.
// (Only the managers' keys give orders: they are left out here.)
TEST_F(GravacaoPartida, KeysPausesReplaysAndASlowMachineChangeNothingOfTheMatch) {
    opcoes_partida o;
    o.semente = 6;
    const std::string sem_tela = jogar_sem_tela(pt, lg, o).json;
    for (long long custo : {0LL, 40000LL}) {
        SCOPED_TRACE(custo ? "frames that take 40 ms to draw" : "frames drawn on time");
        plataforma_virtual p;
        p.custo_quadro_us = custo;
        const partida_jogada vista = jogar(p, nullptr, nullptr, 0, false);
        EXPECT_EQ(vista.json, sem_tela);
        if (custo) {
            EXPECT_LT(p.quadros_mostrados, 10000) << "a slow machine draws a part of the frames";
            EXPECT_TRUE(vis.sem_replay) << "and shows no replays";
        } else {
            EXPECT_GT(p.esperas_paradas, 200) << "the pause and the replays stood still";
        }
    }
}

// The runner the program uses headless records and plays the same way.
TEST_F(GravacaoPartida, TheHeadlessRunnerRecordsAndPlaysBack) {
    opcoes_partida o;
    o.semente = 9;
    o.gravar = arquivo;
    o.cabecalho.semente = 9;
    o.cabecalho.versao = PARTIDA_VERSAO;
    o.cabecalho.liga = impressao_da_liga(".");
    const resultado_partida a = jogar_sem_tela(pt, lg, o);
    const gravacao g = gravacao::ler(arquivo);
    EXPECT_EQ(g.cabecalho.semente, 9u);
    opcoes_partida de_novo;
    de_novo.semente = 9;
    de_novo.rever = &g;
    const resultado_partida b = jogar_sem_tela(pt, lg, de_novo);
    EXPECT_EQ(b.json, a.json);
    EXPECT_EQ(b.sons, a.sons);
    EXPECT_TRUE(b.ate_o_fim);
}

}  // namespace
}  // namespace jogo
