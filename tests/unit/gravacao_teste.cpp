// A recording keeps what came into a match, tick by tick, and gives it back at its ticks;
// a file is read as untrusted input: anything that is not a whole recording of this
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

    // A recording of `n` records of every kind, two at each tenth tick, closed after tick 10n.
    void gravar(int n) {
        gravador g(arquivo, cabecalho);
        for (const registro& r : exemplo(n)) g.anotar(r);
        g.fechar(10 * n);
    }
    static std::vector<registro> exemplo(int n) {
        std::vector<registro> rs;
        for (int i = 0; i < n; ++i) {
            registro r;
            r.tique = 10 * (i / 2);
            switch (i % 6) {
                case 0: r.do_tecnico = {ordem::tipo::formacao, 1, 4, 0, 0}; break;
                case 1: r.do_tecnico = {ordem::tipo::substituicao, 0, 0, 10, 2147483647}; break;
                case 2: r.o_que = registro::tipo::pausa; r.passos = 640 + i; break;
                case 3: r.o_que = registro::tipo::replay; r.pedido = i % 4 == 3; r.passos = i % 5 - 1; break;
                case 4: r.o_que = registro::tipo::rapido; r.ligado = i % 4 == 0; break;
                default: r.o_que = registro::tipo::encerrar; break;
            }
            rs.push_back(r);
        }
        return rs;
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

TEST_F(Gravacao, TheRecordsComeBackAtTheirTicksWithTheHeader) {
    gravar(12);
    const gravacao g = gravacao::ler(arquivo);
    EXPECT_TRUE(g.completa);
    EXPECT_EQ(g.cabecalho.versao, "9.9.9");
    EXPECT_EQ(g.cabecalho.semente, 4000000123u);
    EXPECT_EQ(g.cabecalho.liga, "0123456789abcdef");
    EXPECT_EQ(g.cabecalho.mandante, 3);
    EXPECT_EQ(g.cabecalho.visitante, 17);
    EXPECT_EQ(g.cabecalho.formacoes[0], 1);
    EXPECT_EQ(g.cabecalho.formacoes[1], 5);
    EXPECT_EQ(g.tiques, 120);
    EXPECT_EQ(g.registros, exemplo(12));

    reprodutor r(g);
    std::vector<registro> dados;
    for (int t = 0; t <= 120; ++t) {
        ASSERT_TRUE(r.segue(t));
        while (const registro* x = r.proximo(t)) {
            EXPECT_EQ(x->tique, t);
            dados.push_back(*x);
        }
    }
    EXPECT_EQ(dados, exemplo(12));
    EXPECT_NO_THROW(r.conferir_fim(120, true));
}

TEST_F(Gravacao, AMatchThatDoesNotGoWhereTheRecordingWentIsStopped) {
    gravar(4);  // records at ticks 0 and 10, its match ended at tick 40
    const gravacao g = gravacao::ler(arquivo);
    const struct {
        const char* caso;
        std::function<void(reprodutor&)> jogar;
        const char* mensagem;  // "" where it plays on
    } casos[] = {
        {"a tick with records passed by", [](reprodutor& r) { r.proximo(0); r.proximo(0); r.proximo(11); },
         "holds a record for a tick the match did not stop at"},
        {"full time with records left", [](reprodutor& r) { r.conferir_fim(40, true); },
         "holds more than the match asked for"},
        {"full time at another tick", [](reprodutor& r) { for (int t = 0; t <= 10; ++t) while (r.proximo(t)) {} r.conferir_fim(39, true); },
         "holds more than the match asked for"},
        {"the match going on past the recording's end", [](reprodutor& r) { r.segue(41); }, "ends before the match does"},
        // Its viewer left it (Escape): it ends where it was left, whatever the recording holds.
        {"left before full time", [](reprodutor& r) { r.conferir_fim(5, false); }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        reprodutor r(g);
        std::string m;
        try {
            c.jogar(r);
        } catch (const erro_gravacao& e) {
            m = e.what();
        }
        if (*c.mensagem == 0) {
            EXPECT_EQ(m, "");
        } else {
            EXPECT_NE(m.find(std::string("the recording ") + arquivo + " " + c.mensagem), std::string::npos) << m;
            EXPECT_NE(m.find("(it was made by other rules, or is corrupt)"), std::string::npos) << m;
        }
    }
}

// A program stopped by force (SIGKILL, a crash) leaves what it flushed: the match plays
// the ticks that flush noted, then ends there.
TEST_F(Gravacao, ARecordingItsProgramNeverClosedPlaysUpToItsLastFlush) {
    auto g = std::make_unique<gravador>(arquivo, cabecalho);
    for (const registro& r : exemplo(5)) g->anotar(r);  // up to tick 20
    g->descarregar(25);
    // A record of the tick the flush is at, written before that tick was played, and one
    // after it: the match stops before either.
    registro depois;
    depois.tique = 25;
    depois.o_que = registro::tipo::rapido;
    g->anotar(depois);
    g->descarregar(25);
    // The name asked for is taken only by a whole recording: until then the flushed
    // records are in the temporary file beside it, which a program killed leaves.
    EXPECT_FALSE(fs::exists(arquivo));
    ASSERT_NE(temporario(), "");
    const std::string ate_aqui = ler_bytes(temporario());
    g.reset();
    EXPECT_EQ(temporario(), "") << "abandoned, it leaves nothing";
    EXPECT_FALSE(fs::exists(arquivo));
    escrever(ate_aqui);

    const gravacao lida = gravacao::ler(arquivo);
    EXPECT_FALSE(lida.completa);
    EXPECT_EQ(lida.tiques, 25);
    EXPECT_EQ(lida.registros, exemplo(5));
    reprodutor r(lida);
    for (int t = 0; t < 25; ++t) {
        ASSERT_TRUE(r.segue(t));
        while (r.proximo(t)) {
        }
    }
    EXPECT_FALSE(r.passou_do_fim());
    EXPECT_FALSE(r.segue(25));
    EXPECT_TRUE(r.passou_do_fim());
}

TEST_F(Gravacao, WhatIsNoWholeRecordingOfThisFormatIsRefusedSayingWhatAndWhy) {
    gravar(4);  // records at ticks 0 and 10, the end at 40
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
         "is of format 2, from an older partida whose seeds played other matches; this program reads format 5"},
        {"the format of key answers", [&] { escrever_gz("partida gravacao 4\nversao 1.0.0\n\n"); },
         "is of format 4, from an older partida that kept the answers to the window's key questions, not the "
         "commands; this program reads format 5"},
        {"a newer format", [&] { escrever_gz("partida gravacao 6\nversao 1.0.0\n\n"); }, "is of format 6; this program reads format 5"},
        {"a format that is no number", [&] { escrever_gz("partida gravacao 2x\n\n"); }, "(field format: '2x' is not a whole number"},
        {"cut in its compressed data", [&] { escrever(inteira.substr(0, 30)); }, "is truncated (in its header)"},
        {"cut in its gzip trailer", [&] { escrever(inteira.substr(0, inteira.size() - 3)); },
         "is truncated (in its compressed data's end)"},
        {"cut in its end", [&] { escrever_gz(dentro.substr(0, dentro.size() - 2)); }, "is truncated (it has no end)"},
        {"no end, though its data end whole", [&] { escrever_gz(dentro.substr(0, dentro.find("fim "))); },
         "is truncated (it has no end)"},
        {"a byte changed in its compressed data",
         [&] {
             std::string b = inteira;
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x55);
             escrever(b);
         },
         "is corrupt"},
        {"a record of no kind", [&] { std::string c = dentro; c.insert(corpo, "5 bola 1\n"); escrever_gz(c); },
         "is corrupt (record 1, 'bola' is no kind of record)"},
        {"a record with a number missing", [&] { std::string c = dentro; c.insert(corpo, "5 pausa\n"); escrever_gz(c); },
         "is corrupt (record 1, '5 pausa': pausa takes 1 number)"},
        {"a record going back in time", [&] { trocar("10 pausa", "20 rapido 1\n10 pausa"); },
         "field tick: 10 comes after tick 20)"},
        {"a record past any match", [&] { std::string c = dentro; c.insert(corpo, "2000001 rapido 1\n"); escrever_gz(c); },
         "(record 1, field tick: '2000001' is not a whole number from 0 to 2000000)"},
        {"a side that is none", [&] { trocar("formacao 1 4", "formacao 2 4"); }, "field side: '2' is not a whole number from 0 to 1)"},
        {"a formation that is none", [&] { trocar("formacao 1 4", "formacao 1 6"); }, "field formation: '6' is not a whole number from 0 to 5)"},
        {"a slot that is none", [&] { trocar("substituicao 0 10", "substituicao 0 11"); }, "field off: '11' is not a whole number from 0 to 10)"},
        {"a pause of no ticks", [&] { trocar("pausa 642", "pausa 0"); }, "field ticks: '0' is not a whole number from 1"},
        {"a control byte in a record", [&] { trocar("pausa 642", "pausa\x1b[2J 642"); }, "is corrupt (record 4: '10 pausa\\x1b[2J 642' holds a control byte)"},
        {"a record line of ten megabytes", [&] { std::string c = dentro; c.insert(corpo, std::string(10u << 20, '7') + "\n"); escrever_gz(c); },
         "is corrupt (record 1 is longer than 200 bytes)"},
        {"an end before its last record", [&] { trocar("fim 40", "fim 5"); }, "its end 'fim 5' is not the ticks played"},
        {"bytes after its end", [&] { escrever_gz(dentro + "xy"); }, "is corrupt (2 bytes after its end)"},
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
        {"a NUL after the format", [&] { trocar("gravacao 5", std::string("gravacao 5\0", 11)); },
         "(field format: '5\\x00' holds a control byte)"},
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
    const std::string bloco(1 << 20, '\n');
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
            gravador g(r.arquivo, cabecalho, {liga, perfil});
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
    EXPECT_EQ(gravacao::ler(arquivo).registros.size(), 3u) << "an older recording is written over";
}

// Two recorders on one name (a match in the window and one headless) each write a file of
// their own: whichever closes last leaves its whole recording there, never the two mixed.
TEST_F(Gravacao, TwoRecordersOnOneNameLeaveOneWholeRecording) {
    for (const bool primeiro_fecha_antes : {true, false}) {
        SCOPED_TRACE(primeiro_fecha_antes ? "the first closes first" : "the second closes first");
        fs::remove(arquivo);
        auto um = std::make_unique<gravador>(arquivo, cabecalho);
        auto outro = std::make_unique<gravador>(arquivo, cabecalho);
        // Each past a flush, as two matches some seconds long are.
        const std::vector<registro> muitos = exemplo(3000);
        for (int i = 0; i < 3000; ++i) {
            um->anotar(muitos[i]);
            if (i < 2000) outro->anotar(muitos[i]);
        }
        um->descarregar(0);
        outro->descarregar(0);
        (primeiro_fecha_antes ? um : outro)->fechar(15000);
        (primeiro_fecha_antes ? outro : um)->fechar(15000);
        const gravacao g = gravacao::ler(arquivo);
        EXPECT_TRUE(g.completa);
        EXPECT_EQ(g.registros.size(), primeiro_fecha_antes ? 2000u : 3000u);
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
        {"a full disk met by a recording abandoned unclosed, which is silent", 1024, ate::destruir, false},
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
            try {
                gravador g(arquivo, cabecalho);
                // Records drawn at random, which compress to more than the limit, though
                // less than the compressor holds before it writes (so it writes at a flush).
                std::minstd_rand sorteio(7);
                for (int i = 0; i < 300; ++i) {
                    registro r;
                    r.tique = i;
                    r.do_tecnico = {ordem::tipo::substituicao, 1, 3, 0, static_cast<int>(sorteio() >> 1)};
                    g.anotar(r);
                }
                if (c.onde == ate::descarregar) g.descarregar(300);
                if (c.onde == ate::fechar) g.fechar(300);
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
