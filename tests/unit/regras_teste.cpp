// The rules profile, data/config/regras.txt: read when it is there, refused with its line
// and field named when it is broken, nothing when it is not there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "data/carregar.h"
#include "data/regras.h"
#include "nome_do_caso.h"

namespace jogo {
namespace {

class Regras : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ =
            std::filesystem::temp_directory_path() / ("regras_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(pasta_);
    }
    void TearDown() override { std::filesystem::remove_all(pasta_); }
    std::string escrever(const std::string& texto) {
        const std::string caminho = (pasta_ / "regras.txt").string();
        std::ofstream(caminho, std::ios::binary) << texto;
        return caminho;
    }
    perfil_regras ler(const std::string& texto) { return ler_regras(escrever(texto), "data/config/regras.txt"); }
    std::filesystem::path pasta_;
};

TEST_F(Regras, NoFileIsNoProfileAndEveryWeightZero) {
    const perfil_regras r = ler_regras((pasta_ / "regras.txt").string(), "data/config/regras.txt");
    EXPECT_FALSE(r.lido);
    EXPECT_EQ(r.assinatura, "");
    for (double v : r.valor) EXPECT_EQ(v, 0);
}

TEST_F(Regras, WeightsByNameCommentsAndBlankLinesLeftOutWeightsZero) {
    const perfil_regras r = ler("# the crowd\n\nmando 0.5   # half\n\t goleiro\t1\r\n");
    EXPECT_TRUE(r.lido);
    EXPECT_EQ(r[peso::mando], 0.5);
    EXPECT_EQ(r[peso::goleiro], 1);
    EXPECT_EQ(r[peso::chute], 0);
    EXPECT_EQ(r.assinatura.size(), 16u);
}

// The digest names the weights, not how the file writes them: two files that say the same
// play the same matches; another weight is another digest.
TEST_F(Regras, TheDigestFollowsTheWeightsAlone) {
    const std::string a = ler("mando 0.5\nchute 0.25\n").assinatura;
    EXPECT_EQ(ler("# same\nchute .25\nmando 0.50\n").assinatura, a);
    EXPECT_NE(ler("mando 0.5\nchute 0.26\n").assinatura, a);
    EXPECT_NE(ler("").assinatura, a);
    EXPECT_EQ(ler("").assinatura, ler("mando 0\n").assinatura);
}

// However an editor ends its lines (LF, CRLF, a lone CR as old Macs did, or a mix), and
// with the byte order mark some put first, the file says the same.
TEST_F(Regras, AnyLineEndAndAByteOrderMarkReadAlike) {
    const char* textos[] = {
        "# a profile\nmando 0.5\nchute 0.25\n",
        "# a profile\r\nmando 0.5\r\nchute 0.25\r\n",
        "# a profile\rmando 0.5\rchute 0.25\r",
        "# a profile\r\rmando 0.5\r\n\nchute 0.25",
        "\xEF\xBB\xBF# a profile\nmando 0.5\nchute 0.25\n",
        "\xEF\xBB\xBFmando 0.5\rchute 0.25",
    };
    const std::string assinatura = ler("mando 0.5\nchute 0.25\n").assinatura;
    for (const char* texto : textos) {
        SCOPED_TRACE(::testing::PrintToString(std::string(texto)));
        const perfil_regras r = ler(texto);
        EXPECT_EQ(r[peso::mando], 0.5);
        EXPECT_EQ(r[peso::chute], 0.25);
        EXPECT_EQ(r.assinatura, assinatura);
    }
}

// "-0" is 0: it plays as 0, so it is named as 0, by the file read and by a profile set by hand.
TEST_F(Regras, MinusZeroIsZero) {
    const perfil_regras r = ler("mando -0\nchute -0.0\n");
    EXPECT_FALSE(std::signbit(r[peso::mando]));
    EXPECT_EQ(r.assinatura, ler("mando 0\n").assinatura);
    perfil_regras a_mao;
    a_mao.valor[static_cast<int>(peso::goleiro)] = -0.0;
    EXPECT_EQ(assinatura_de(a_mao), assinatura_de(perfil_regras{}));
}

struct recusa {
    const char* o_que;
    const char* texto;
    const char* mensagem;
};
void PrintTo(const recusa& r, std::ostream* os) { *os << r.o_que; }

const recusa RECUSAS[] = {
    {"an unknown name", "mando 0.5\ntorcida 1\n",
     "data/config/regras.txt: line 2, field nome: \"torcida\" is no weight; the weights are "},
    {"a name given twice", "chute 0.5\nchute 0.5\n",
     "data/config/regras.txt: line 2, field nome: \"chute\" is given twice"},
    {"a name without its value", "mando\n",
     "data/config/regras.txt: line 1, field nome: a line holds a weight's name and its value, 1 words found"},
    {"two weights on a line", "mando 1 chute 1\n",
     "data/config/regras.txt: line 1, field nome: a line holds a weight's name and its value, 4 words found"},
    {"a word for a value", "mando muito\n", "data/config/regras.txt: line 1, field mando: \"muito\" is not a number"},
    {"a comma for the point", "mando 0,5\n", "data/config/regras.txt: line 1, field mando: \"0,5\" is not a number"},
    {"an exponent", "mando 1e-1\n", "data/config/regras.txt: line 1, field mando: \"1e-1\" is not a number"},
    {"not a number", "mando nan\n", "data/config/regras.txt: line 1, field mando: \"nan\" is not a number"},
    {"above its range", "goleiro 1.5\n", "data/config/regras.txt: line 1, field goleiro: 1.5 is out of range 0..1"},
    {"below its range", "chute -0.1\n", "data/config/regras.txt: line 1, field chute: -0.1 is out of range 0..1"},
    // Lines are counted however they end.
    {"a fault after lone CR line ends", "# x\rmando 0.5\rtorcida 1\r",
     "data/config/regras.txt: line 3, field nome: \"torcida\" is no weight; the weights are "},
    {"a fault after CRLF line ends", "mando 0.5\r\n\r\nchute x\r\n",
     "data/config/regras.txt: line 3, field chute: \"x\" is not a number"},
    // The file's own words are quoted short, and safe for the terminal that shows them.
    {"a long word for a name", nullptr,
     "data/config/regras.txt: line 1, field nome: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is no weight; the weights are "},
    {"a long word for a value", nullptr,
     "data/config/regras.txt: line 1, field mando: \"9999999999999999999999999999999999999999...\" is not a number"},
    {"an escape sequence in a name", "\x1b[2Jmando 1\n",
     "data/config/regras.txt: line 1, field nome: \"\\x1b[2Jmando\" is no weight; the weights are "},
    {"a C1 control in a Latin-1 value", "mando \x9b" "31m\xE9\n",
     "data/config/regras.txt: line 1, field mando: \"\\x9b31m\xC3\xA9\" is not a number"},
    {"a C1 control in a UTF-8 value", "mando \xC2\x9b" "31m\xC3\xA9\n",
     "data/config/regras.txt: line 1, field mando: \"\\x9b31m\xC3\xA9\" is not a number"},
};

// The cases too long to write out.
std::string texto_da_recusa(const recusa& r) {
    if (r.texto) return r.texto;
    if (std::string(r.o_que) == "a long word for a name") return std::string(1 << 20, 'x') + " 1\n";
    return "mando " + std::string(1 << 20, '9') + "\n";
}

class RegrasRecusadas : public Regras, public ::testing::WithParamInterface<recusa> {};

TEST_P(RegrasRecusadas, NamesTheLineAndTheField) {
    try {
        ler(texto_da_recusa(GetParam()));
        FAIL() << "read";
    } catch (const erro_dados& e) {
        std::string esperada = GetParam().mensagem;
        // An unknown name is answered with every weight there is, in the table's order.
        if (esperada.back() == ' ')
            for (int i = 0; i < NUM_PESOS; ++i) esperada += std::string(i ? ", " : "") + PESOS[i].nome;
        EXPECT_EQ(e.what(), esperada);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, RegrasRecusadas, ::testing::ValuesIn(RECUSAS), nome_do_caso<recusa>);

TEST_F(Regras, AFolderInItsPlaceCannotBeRead) {
    std::filesystem::create_directories(pasta_ / "regras.txt");
    try {
        ler_regras((pasta_ / "regras.txt").string(), "data/config/regras.txt");
        FAIL() << "read";
    } catch (const erro_dados& e) {
        EXPECT_NE(std::string(e.what()).find("data/config/regras.txt: cannot be read"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace jogo
