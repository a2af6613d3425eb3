// A recording keeps the key answers a match gets, in order, and gives them back; a
// file is read as untrusted input: anything that is not a whole recording of this
// format is refused saying what and why, and one its program never closed plays up
// to where it was flushed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "arquivos_teste.h"
#include "processo_teste.h"
#include "core/gravacao.h"
#include "core/gravador.h"
#include "core/plataforma_virtual.h"
#include "core/reprodutor.h"

namespace jogo {
namespace {

namespace fs = std::filesystem;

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
    }
    void TearDown() override { fs::remove_all(pasta); }

    // A recording of `n` answers about R, held every third time.
    void gravar(int n) {
        plataforma_virtual p;
        gravador g(p, arquivo, cabecalho);
        for (int i = 0; i < n; ++i) {
            p.apertar(tecla::r, i % 3 == 0);
            g.apertada(tecla::r);
        }
    }

    std::string bytes() const { return ler_bytes(arquivo); }
    void escrever(const std::string& b) const { std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << b; }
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

    // The names in the test's folder, in order.
    std::vector<std::string> nomes() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(pasta)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // The file a recorder writes until it is closed.
    std::string temporario() const {
        for (const std::string& n : nomes())
            if (n.rfind("partida.rec.gravando-", 0) == 0) return (pasta / n).string();
        return "";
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

TEST_F(Gravacao, TheAnswersComeBackInOrderWithTheHeader) {
    gravar(10);
    const gravacao g = gravacao::ler(arquivo);
    EXPECT_TRUE(g.completa);
    EXPECT_EQ(g.cabecalho.versao, "9.9.9");
    EXPECT_EQ(g.cabecalho.semente, 4000000123u);
    EXPECT_EQ(g.cabecalho.liga, "0123456789abcdef");
    EXPECT_EQ(g.cabecalho.mandante, 3);
    EXPECT_EQ(g.cabecalho.visitante, 17);
    EXPECT_EQ(g.cabecalho.formacoes[0], 1);
    EXPECT_EQ(g.cabecalho.formacoes[1], 5);

    plataforma_virtual saida;
    reprodutor r(g, saida, false);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(r.apertada(tecla::r), i % 3 == 0) << "key " << i;
    EXPECT_TRUE(r.terminou());
}

TEST_F(Gravacao, AMatchThatAsksWhatTheRecordingDoesNotHoldIsStopped) {
    gravar(2);
    const gravacao g = gravacao::ler(arquivo);
    plataforma_virtual saida;
    {
        reprodutor r(g, saida, false);
        EXPECT_THROW(r.apertada(tecla::p), erro_gravacao) << "another key";
    }
    {
        reprodutor r(g, saida, false);
        r.apertada(tecla::r);
        r.apertada(tecla::r);
        EXPECT_THROW(r.apertada(tecla::r), erro_gravacao) << "past the end of a whole recording";
    }
    {
        // Escape on the viewer's keyboard ends the match wherever it is.
        reprodutor r(g, saida, false);
        saida.apertar(tecla::esc);
        EXPECT_TRUE(r.apertada(tecla::esc));
    }
}

// A program stopped by force (SIGKILL, a crash) leaves what it flushed: the match plays
// that far, then ends at its next look at Escape, with nothing else held.
TEST_F(Gravacao, ARecordingItsProgramNeverClosedPlaysUpToItsLastFlush) {
    plataforma_virtual p;
    auto g = std::make_unique<gravador>(p, arquivo, cabecalho);
    for (int i = 0; i < 7; ++i) {
        p.apertar(tecla::p, i % 2 == 1);
        g->apertada(tecla::p);
    }
    g->descarregar();
    // The name asked for is taken only by a whole recording: until then the flushed
    // answers are in the temporary file beside it, which a program killed leaves.
    EXPECT_FALSE(fs::exists(arquivo));
    ASSERT_NE(temporario(), "");
    const std::string ate_aqui = ler_bytes(temporario());
    g.reset();
    EXPECT_EQ(temporario(), "") << "closed, it took its name";
    escrever(ate_aqui);

    const gravacao lida = gravacao::ler(arquivo);
    EXPECT_FALSE(lida.completa);
    ASSERT_EQ(lida.respostas.size(), 7u);
    plataforma_virtual saida;
    reprodutor r(lida, saida, false);
    for (int i = 0; i < 7; ++i) ASSERT_EQ(r.apertada(tecla::p), i % 2 == 1);
    EXPECT_FALSE(r.passou_do_fim());
    EXPECT_FALSE(r.apertada(tecla::c));
    EXPECT_TRUE(r.apertada(tecla::esc));
    EXPECT_TRUE(r.passou_do_fim());
}

TEST_F(Gravacao, WhatIsNoWholeRecordingOfThisFormatIsRefusedSayingWhatAndWhy) {
    gravar(4);
    const std::string inteira = bytes();
    const std::string dentro = conteudo();
    const std::size_t corpo = dentro.find("\n\n") + 2;
    const auto trocar = [&](const std::string& de, const std::string& para) {
        std::string c = dentro;
        c.replace(c.find(de), de.size(), para);
        escrever_gz(c);
    };
    mkfifo((pasta / "fifo").c_str(), 0600);
    const struct {
        const char* caso;
        std::function<void()> estragar;
        const char* mensagem;
    } casos[] = {
        {"missing", [&] { fs::remove(arquivo); }, "cannot read the recording " },
        {"missing, with the reason", [&] { fs::remove(arquivo); }, ": No such file or directory"},
        {"a directory", [&] { fs::remove(arquivo); fs::create_directory(arquivo); }, "it is a directory, not a file"},
        {"a FIFO, without waiting for a writer", [&] { fs::remove(arquivo); fs::create_symlink(pasta / "fifo", arquivo); },
         "it is a FIFO, not a file"},
        {"a device", [&] { fs::remove(arquivo); fs::create_symlink("/dev/zero", arquivo); }, "it is a device, not a file"},
        {"plain text", [&] { escrever("{\"placar\":[1,0]}\n"); }, "is not a recording of partida (it is not gzip)"},
        {"empty", [&] { escrever(""); }, "is not a recording of partida"},
        {"gzip of something else", [&] { escrever_gz("hello\n\n"); }, "is not a recording of partida"},
        {"an older format", [&] { escrever_gz("partida gravacao 2\nversao 1.0.0\n\n"); },
         "is of format 2, from an older partida whose seeds played other matches; this program reads format 4"},
        {"the format before the managers' keys", [&] { escrever_gz("partida gravacao 3\nversao 1.0.0\n\n"); },
         "is of format 3, from an older partida that asked the window's keys otherwise; this program reads format 4"},
        {"a newer format", [&] { escrever_gz("partida gravacao 5\nversao 1.0.0\n\n"); }, "is of format 5; this program reads format 4"},
        {"a format that is no number", [&] { escrever_gz("partida gravacao 2x\n\n"); }, "(field format: '2x' is not a whole number"},
        {"cut in its compressed data", [&] { escrever(inteira.substr(0, 30)); }, "is truncated (in its header)"},
        {"cut in its gzip trailer", [&] { escrever(inteira.substr(0, inteira.size() - 3)); },
         "is truncated (in its compressed data's end)"},
        {"cut in its end mark", [&] { escrever_gz(dentro.substr(0, dentro.size() - 4)); }, "is truncated (in its end mark)"},
        {"no end mark, though its data end whole", [&] { escrever_gz(dentro.substr(0, dentro.size() - 9)); },
         "is truncated (it has no end mark)"},
        {"a byte changed in its compressed data",
         [&] {
             std::string b = inteira;
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x55);
             escrever(b);
         },
         "is corrupt"},
        {"an answer more than it counts", [&] { std::string c = dentro; c.insert(corpo, 1, '\x80'); escrever_gz(c); },
         "is corrupt (5 answers where it counts 4)"},
        {"a byte that is no answer", [&] { std::string c = dentro; c.insert(corpo, 1, '\x01'); escrever_gz(c); },
         "is corrupt (byte 1 at "},
        {"a key past the last", [&] { std::string c = dentro; c.insert(corpo, 1, '\x9E'); escrever_gz(c); },
         "is corrupt (byte 158 at "},
        {"bytes after its count", [&] { escrever_gz(dentro + "xy"); }, "is corrupt (2 bytes after its end)"},
        {"an unknown field", [&] { trocar("liga", "velocidade 3\nliga"); }, "is corrupt (unknown header field 'velocidade')"},
        {"a field twice", [&] { trocar("liga", "semente 5\nliga"); }, "is corrupt (field semente given twice)"},
        {"a field missing", [&] { trocar("semente 4000000123\n", ""); }, "is corrupt (field semente missing)"},
        {"a seed with letters", [&] { trocar("semente 4000000123", "semente 12abc"); },
         "(field semente: '12abc' is not a whole number from 0 to 4294967295)"},
        {"a seed too big", [&] { trocar("semente 4000000123", "semente 4294967296"); }, "(field semente:"},
        {"formations out of range", [&] { trocar("formacoes 1 5", "formacoes 9 9"); },
         "(field formacoes: '9' is not a whole number from -1 to 5)"},
        {"formations past any int", [&] { trocar("formacoes 1 5", "formacoes 2147483647 2147483647"); },
         "(field formacoes: '2147483647' is not a whole number from -1 to 5)"},
        {"one formation", [&] { trocar("formacoes 1 5", "formacoes 1"); }, "(field formacoes: '1' is not two formations)"},
        {"a home club without its opponent", [&] { trocar("visitante 17", "visitante 0"); },
         "(fields mandante and visitante: 3 and 0 are no pairing)"},
        {"a club against itself", [&] { trocar("visitante 17", "visitante 3"); }, "3 and 3 are no pairing"},
        {"a negative club", [&] { trocar("mandante 3", "mandante -3"); }, "(field mandante: '-3' is not a whole number"},
        {"a league that is no digest", [&] { trocar("liga 0123456789abcdef", "liga ../../etc"); },
         "(field liga: '../../etc' is not a league's digest)"},
        {"a version with a blank", [&] { trocar("versao 9.9.9", "versao 9 9"); }, "(field versao: '9 9')"},
        {"a header line of ten megabytes, quoted short",
         [&] { trocar("liga", "x" + std::string(10u << 20, 'y') + "\nliga"); }, "(a header line of more than 200 bytes: 'xyyy"},
        // A header's text reaches the terminal escaped: controls, C1's among them, and bytes of no UTF-8.
        {"control bytes escaped", [&] { trocar("liga", "\x1b[2Jx 1\nliga"); }, "unknown header field '\\x1b[2Jx'"},
        {"a C1 control escaped", [&] { trocar("formacoes 1 5", "formacoes 1 \xC2\x9b" "2J"); },
         "(field formacoes: '\\x9b2J' is not a whole number"},
        {"a byte of no UTF-8 escaped", [&] { trocar("semente 4000000123", "semente 1\x9b"); },
         "(field semente: '1\\x9b' is not a whole number"},
        {"a NUL inside a number", [&] { trocar("semente 4000000123", std::string("semente 6\0junk", 14)); },
         "(field semente: '6\\x00junk' holds a control byte)"},
        {"a NUL after the format", [&] { trocar("gravacao 4", std::string("gravacao 4\0", 11)); },
         "(field format: '4\\x00' holds a control byte)"},
        {"a NUL inside the version", [&] { trocar("versao 9.9.9", std::string("versao 9.9.9\0x", 14)); },
         "(field versao: '9.9.9\\x00x' holds a control byte)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        fs::remove_all(arquivo);
        escrever(inteira);
        c.estragar();
        const std::string m = recusa();
        EXPECT_NE(m.find(c.mensagem), std::string::npos) << m;
        EXPECT_LT(m.size(), 400u) << "a message quotes the file short";
    }
}

// The program named by a recording of another version is quoted as the other fields are:
// a version of escape sequences reaches the terminal escaped.
TEST_F(Gravacao, AnotherProgramsVersionIsQuotedEscaped) {
    cabecalho.versao = "1.0\x1b]0;x\x07\xC2\x9b";
    try {
        conferir_origem(cabecalho, "r.rec", cabecalho.liga);
        ADD_FAILURE() << "accepted";
    } catch (const erro_gravacao& e) {
        EXPECT_EQ(std::string(e.what()), std::string("the recording r.rec was made by partida 1.0\\x1b]0;x\\x07\\x9b; "
                                                     "this is partida ") + PARTIDA_VERSAO);
    }
}

// A file that decompresses far beyond any match is refused before it is all in memory.
TEST_F(Gravacao, ARecordingThatDecompressesPastTheCapIsRefused) {
    gzFile f = gzopen(arquivo.c_str(), "wb9");
    const std::string cabeca = texto_cabecalho(cabecalho);
    gzwrite(f, cabeca.data(), static_cast<unsigned>(cabeca.size()));
    const std::string bloco(1 << 20, '\x80');
    for (std::size_t escrito = 0; escrito <= MAXIMO_DESCOMPRIMIDO; escrito += bloco.size())
        gzwrite(f, bloco.data(), static_cast<unsigned>(bloco.size()));
    gzclose(f);
    EXPECT_LT(fs::file_size(arquivo), 1u << 20);
    EXPECT_NE(recusa().find("decompresses to more than 32 MB"), std::string::npos) << recusa();
}

// A recording is written only where nothing of the user's is lost: a file that is not
// a recording stays as it was, the league's files under any name too, and one the league
// does not have yet (its rules profile) is not made; nothing is created to find that out.
// An older recording is written over.
TEST_F(Gravacao, TheRecorderWritesOverNothingButARecording) {
    plataforma_virtual p;
    const std::string liga = (pasta / "lista.txt").string();
    std::ofstream(liga) << "0 1 2\n";
    const std::string perfil = (pasta / "regras.txt").string();  // a league file not there
    const std::string outro_nome = (pasta / "outro_nome.rec").string();
    fs::create_hard_link(liga, outro_nome);
    const std::string texto = (pasta / "notas.txt").string();
    std::ofstream(texto) << "my notes\n";
    // The recording's first words as plain text: zlib would read them through as they are.
    const std::string parecida = (pasta / "parecida.rec").string();
    std::ofstream(parecida) << "partida gravacao 3\nversao 1.0.0\n\nmy own text\n";
    const std::vector<std::string> antes = nomes();
    const struct {
        std::string arquivo;
        const char* mensagem;
    } recusas[] = {
        {liga, "it is the league's file"},
        {outro_nome, "it is the league's file"},
        {perfil, "it is the league's file"},
        {(pasta / "." / "regras.txt").string(), "it is the league's file"},
        {texto, "the file exists and is not a recording of partida; it is left as it was"},
        {parecida, "the file exists and is not a recording of partida; it is left as it was"},
        {pasta.string(), "cannot write the recording"},
        {"", "cannot write a recording to a file without a name"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.arquivo);
        try {
            gravador g(p, r.arquivo, cabecalho, {liga, perfil});
            ADD_FAILURE() << "written";
        } catch (const erro_gravacao& e) {
            EXPECT_NE(std::string(e.what()).find(r.mensagem), std::string::npos) << e.what();
        }
        EXPECT_EQ(nomes(), antes) << "a file was made or left behind";
    }
    EXPECT_EQ(ler_bytes(liga), "0 1 2\n");
    EXPECT_EQ(ler_bytes(texto), "my notes\n");
    EXPECT_EQ(ler_bytes(parecida), "partida gravacao 3\nversao 1.0.0\n\nmy own text\n");

    gravar(50);
    gravar(3);
    EXPECT_EQ(gravacao::ler(arquivo).respostas.size(), 3u) << "an older recording is written over";
}

// Two recorders on one name (a match in the window and one headless) each write a file of
// their own: whichever closes last leaves its whole recording there, never the two mixed.
TEST_F(Gravacao, TwoRecordersOnOneNameLeaveOneWholeRecording) {
    for (const bool primeiro_fecha_antes : {true, false}) {
        SCOPED_TRACE(primeiro_fecha_antes ? "the first closes first" : "the second closes first");
        fs::remove(arquivo);
        plataforma_virtual p;
        auto um = std::make_unique<gravador>(p, arquivo, cabecalho);
        auto outro = std::make_unique<gravador>(p, arquivo, cabecalho);
        // Each past a flush, as two matches some seconds long are.
        for (int i = 0; i < 3000; ++i) {
            p.apertar(tecla::r, i % 7 == 0);
            um->apertada(tecla::r);
            if (i < 2000) outro->apertada(tecla::p);
        }
        um->descarregar();
        outro->descarregar();
        (primeiro_fecha_antes ? um : outro)->fechar();
        (primeiro_fecha_antes ? outro : um)->fechar();
        const gravacao g = gravacao::ler(arquivo);
        EXPECT_TRUE(g.completa);
        EXPECT_EQ(g.respostas.size(), primeiro_fecha_antes ? 2000u : 3000u);
        EXPECT_EQ(nomes(), std::vector<std::string>{"partida.rec"}) << "no file of theirs left";
    }
}

// A recording that cannot be written (a full disk) is said once, by the exception: the
// file goes, no descriptor or compressor is held, nothing is printed, an older recording
// at its name stays whole, and no empty file is left.
TEST_F(Gravacao, ARecordingThatCannotBeWrittenLeavesNothingAndHoldsNothing) {
    enum class ate { abrir, descarregar, fechar, destruir };
    const struct {
        const char* caso;
        rlim_t limite;
        ate onde;
        bool havia_outra;  // an older recording at the name
    } casos[] = {
        {"a full disk at open", 0, ate::abrir, false},
        {"a full disk at open, an older recording there", 0, ate::abrir, true},
        {"a full disk at a flush", 1024, ate::descarregar, false},
        {"a full disk at the close", 1024, ate::fechar, true},
        {"a full disk met by the destructor, which is silent", 1024, ate::destruir, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        fs::remove(arquivo);
        if (c.havia_outra) gravar(5);
        const std::string outra = c.havia_outra ? bytes() : "";
        const std::vector<std::string> antes = nomes();
        const int descritores = descritores_abertos();
        std::string erro;
        erros_capturados erros;
        for (int vez = 0; vez < 20; ++vez) {
            limite_de_arquivo limite(c.limite);
            plataforma_virtual p;
            try {
                gravador g(p, arquivo, cabecalho);
                // Answers drawn at random, which compress to more than the limit, though
                // less than the compressor holds before it writes (so it writes at a flush).
                std::minstd_rand sorteio(7);
                for (int i = 0; i < 3000; ++i) {
                    const tecla t = static_cast<tecla>(sorteio() % NUM_TECLAS);
                    p.apertar(t, sorteio() % 2 == 0);
                    g.apertada(t);
                }
                if (c.onde == ate::descarregar) g.descarregar();
                if (c.onde == ate::fechar) g.fechar();
            } catch (const erro_gravacao& e) {
                erro = e.what();
            }
        }
        EXPECT_EQ(erros.texto(), "");
        EXPECT_EQ(descritores_abertos(), descritores);
        if (c.onde == ate::destruir) {
            EXPECT_EQ(erro, "");
        } else {
            EXPECT_NE(erro.find("cannot write the recording " + arquivo + ": File too large"), std::string::npos)
                << erro;
        }
        EXPECT_EQ(nomes(), antes);
        if (c.havia_outra) {
            EXPECT_EQ(bytes(), outra) << "the older recording was lost";
        }
    }
}

TEST_F(Gravacao, TheLeaguesDigestChangesWithAnyOfItsSixFilesAndItsRulesProfile) {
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
    // A rules profile is the league's too: a recording made without one, or with other
    // weights, is of another league. Without one, the digest is the six files' alone, as
    // the recordings made before profiles existed have it.
    std::ofstream(raiz / "data/config/regras.txt") << "mando 1\n";
    const std::string com_perfil = impressao_da_liga(raiz.string());
    EXPECT_NE(com_perfil, antes);
    std::ofstream(raiz / "data/config/regras.txt") << "mando 0.5\n";
    EXPECT_NE(impressao_da_liga(raiz.string()), com_perfil);
    fs::remove(raiz / "data/config/regras.txt");
    EXPECT_EQ(impressao_da_liga(raiz.string()), antes);
}

}  // namespace
}  // namespace jogo
