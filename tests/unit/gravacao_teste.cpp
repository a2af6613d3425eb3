// A recording keeps the clock readings and key answers a match gets, in order, and
// gives them back; anything that is not a whole recording of this format is refused
// saying what it is.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arquivos_teste.h"
#include "core/gravacao.h"
#include "core/plataforma_virtual.h"

namespace jogo {
namespace {

namespace fs = std::filesystem;

int disparos = 0;
void contar() { ++disparos; }

class Gravacao : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = fs::temp_directory_path() / ("gravacao_" + std::to_string(::getpid()));
        fs::create_directories(pasta);
        arquivo = (pasta / "partida.rec").string();
        cabecalho.versao = "9.9.9";
        cabecalho.semente = 4000000123u;
        cabecalho.liga = "0123456789abcdef";
        cabecalho.mandante = 3;
        cabecalho.visitante = 17;
        cabecalho.formacoes[0] = 1;
        cabecalho.formacoes[1] = 5;
        disparos = 0;
    }
    void TearDown() override { fs::remove_all(pasta); }

    // A recording of these clock steps (in ticks) and keys, asked alternately.
    void gravar(const std::vector<long long>& passos) {
        plataforma_virtual p;
        gravador g(p, arquivo, cabecalho);
        for (std::size_t i = 0; i < passos.size(); ++i) {
            p.avancar_us(passos[i] * TIQUE_US);
            g.relogio();
            p.apertar(tecla::r, i % 3 == 0);
            g.apertada(tecla::r);
        }
    }

    std::string bytes() const { return ler_bytes(arquivo); }
    void escrever(const std::string& b) const { std::ofstream(arquivo, std::ios::binary) << b; }
    // The uncompressed content written back compressed, for hand-made recordings.
    void escrever_gz(const std::string& conteudo) const {
        gzFile f = gzopen(arquivo.c_str(), "wb");
        gzwrite(f, conteudo.data(), static_cast<unsigned>(conteudo.size()));
        gzclose(f);
    }
    std::string conteudo() const {
        gzFile f = gzopen(arquivo.c_str(), "rb");
        std::string s;
        char b[4096];
        int n;
        while ((n = gzread(f, b, sizeof b)) > 0) s.append(b, static_cast<std::size_t>(n));
        gzclose(f);
        return s;
    }

    std::string recusa() const {
        try {
            gravacao::ler(arquivo);
        } catch (const erro_gravacao& e) {
            return e.what();
        }
        return "";
    }

    fs::path pasta;
    std::string arquivo;
    cabecalho_gravacao cabecalho;
};

TEST_F(Gravacao, TheAnswersComeBackInOrderWithTheHeaderAndTheTimersOnTheirClock) {
    // Ticks of every size: none, one, a long pause, a very long one.
    const std::vector<long long> passos = {0, 1, 1, 2, 126, 127, 128, 5000, 1, 0, 300000};
    gravar(passos);
    const gravacao g = gravacao::ler(arquivo);
    EXPECT_EQ(g.cabecalho.versao, "9.9.9");
    EXPECT_EQ(g.cabecalho.semente, 4000000123u);
    EXPECT_EQ(g.cabecalho.liga, "0123456789abcdef");
    EXPECT_EQ(g.cabecalho.mandante, 3);
    EXPECT_EQ(g.cabecalho.visitante, 17);
    EXPECT_EQ(g.cabecalho.formacoes[0], 1);
    EXPECT_EQ(g.cabecalho.formacoes[1], 5);

    plataforma_virtual saida;
    reprodutor r(g, saida, false);
    r.instalar_temporizador(contar, 1);
    long long tique = 0;
    for (std::size_t i = 0; i < passos.size(); ++i) {
        tique += passos[i];
        ASSERT_EQ(r.relogio(), ms_em_tiques(tique * TIQUE_US)) << "reading " << i;
        EXPECT_EQ(disparos, ms_em_tiques(tique * TIQUE_US)) << "the timers fire on the recorded clock";
        ASSERT_EQ(r.apertada(tecla::r), i % 3 == 0) << "key " << i;
    }
    EXPECT_TRUE(r.terminou());
}

TEST_F(Gravacao, AMatchThatAsksWhatTheRecordingDoesNotHoldIsStopped) {
    gravar({1, 1});
    const gravacao g = gravacao::ler(arquivo);
    plataforma_virtual saida;
    {
        reprodutor r(g, saida, false);
        EXPECT_THROW(r.apertada(tecla::r), erro_gravacao) << "a key where a reading was recorded";
    }
    {
        reprodutor r(g, saida, false);
        r.relogio();
        EXPECT_THROW(r.apertada(tecla::p), erro_gravacao) << "another key";
    }
    {
        reprodutor r(g, saida, false);
        for (int i = 0; i < 2; ++i) {
            r.relogio();
            r.apertada(tecla::r);
        }
        EXPECT_THROW(r.relogio(), erro_gravacao) << "past its end";
    }
    {
        // Escape on the viewer's keyboard ends the match wherever it is.
        reprodutor r(g, saida, false);
        saida.apertar(tecla::esc);
        EXPECT_TRUE(r.apertada(tecla::esc));
    }
}

TEST_F(Gravacao, WhatIsNoWholeRecordingOfThisFormatIsRefusedSayingWhat) {
    gravar({1, 2, 3, 1000});
    const std::string inteira = bytes();
    const std::string dentro = conteudo();
    const struct {
        const char* caso;
        std::function<void()> estragar;
        const char* mensagem;
    } casos[] = {
        {"missing", [&] { fs::remove(arquivo); }, "cannot read the recording"},
        {"plain text", [&] { escrever("{\"placar\":[1,0]}\n"); }, "is not a recording of partida"},
        {"empty", [&] { escrever(""); }, "is not a recording of partida"},
        {"another format", [&] { escrever_gz("partida gravacao 2\nversao 1.0.0\n\n"); }, "is of format 2; this program reads format 1"},
        {"cut in its compressed data", [&] { escrever(inteira.substr(0, inteira.size() / 2)); }, "is truncated"},
        {"cut before its end mark", [&] { escrever_gz(dentro.substr(0, dentro.size() - 12)); }, "is truncated"},
        {"cut in its header", [&] { escrever_gz(dentro.substr(0, 40)); }, "is truncated (in its header)"},
        {"a byte changed in its compressed data",
         [&] {
             std::string b = inteira;
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x55);
             escrever(b);
         },
         "is corrupt"},
        {"an answer more than it counts",
         [&] {
             std::string c = dentro;
             c.insert(c.size() - 9, 1, '\x01');
             escrever_gz(c);
         },
         "is corrupt (9 answers where it counts 8)"},
        {"an unknown header line",
         [&] {
             std::string c = dentro;
             c.insert(c.find("liga"), "velocidade 3\n");
             escrever_gz(c);
         },
         "is corrupt (unknown header line 'velocidade 3')"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        escrever(inteira);
        c.estragar();
        const std::string m = recusa();
        EXPECT_NE(m.find(c.mensagem), std::string::npos) << m;
    }
}

TEST_F(Gravacao, TheLeaguesDigestChangesWithAnyOfItsSixFiles) {
    const fs::path raiz = pasta / "liga";
    fs::create_directories(raiz / "data/config");
    const char* const arquivos[] = {"times.txt", "jogadores.txt", "goleiros.txt", "estadios.txt", "player.txt",
                                    "lista.txt"};
    for (const char* a : arquivos) std::ofstream(raiz / "data/config" / a) << a << "\n";
    const std::string antes = impressao_da_liga(raiz.string());
    EXPECT_EQ(antes.size(), 16u);
    EXPECT_EQ(impressao_da_liga(raiz.string()), antes);
    for (const char* a : arquivos) {
        SCOPED_TRACE(a);
        std::ofstream(raiz / "data/config" / a, std::ios::app) << " ";
        EXPECT_NE(impressao_da_liga(raiz.string()), antes);
        std::ofstream(raiz / "data/config" / a) << a << "\n";
    }
    EXPECT_EQ(impressao_da_liga(raiz.string()), antes);
}

}  // namespace
}  // namespace jogo
