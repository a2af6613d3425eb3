// Finding a club by what a person types on the command line.
#include <gtest/gtest.h>

#include <string>

#include "estado_teste.h"
#include "data/achar_clube.h"
#include "data/carregar.h"
#include "liga_teste.h"

namespace jogo {
namespace {

// The test league's clubs are Clube_0 .. Clube_39 with codes 1..40 and abbreviations
// C0X .. C9X, four clubs each; two get names with accents and a shared word.
class AcharClube : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        liga = new liga_teste;
        liga_teste::trocar_token(liga->times[5], 2, "Grêmio_Ávila");
        liga_teste::trocar_token(liga->times[5], 3, "GAV");
        liga_teste::trocar_token(liga->times[6], 2, "Estrela_do_Sul");
        liga_teste::trocar_token(liga->times[7], 2, "Estrela_do_Norte");
        liga->gravar();
    }
    static void TearDownTestSuite() { delete liga; }
    void SetUp() override { ler_liga(lg, liga->raiz); }
    static liga_teste* liga;
};
liga_teste* AcharClube::liga = nullptr;

TEST_F(AcharClube, ByCodeAbbreviationOrNameWithAccentsAndCaseIgnored) {
    const struct {
        const char* pedido;
        int clube;
    } casos[] = {
        {"1", 0},  {"40", 39}, {"GAV", 5}, {"gav", 5},
        {"Grêmio Ávila", 5},            // UTF-8, as a terminal sends it
        {"gremio_avila", 5},            // the file's underscores
        {"  GREMIO   avila ", 5},       // blanks anywhere
        {"\xc1vila", 5},                // Latin-1, as some terminals send it
        {"Gre\xCC\x82mio A\xCC\x81vila", 5},  // accents as combining marks, as some systems send them
        {"clube 12", 12},               // a whole name wins over the names that hold it
        {"norte", 7},                   // the one name holding it
        {"Clube_3", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        EXPECT_EQ(achar_clube(lg, c.pedido), c.clube);
    }
}

// The candidates are named as the league spells them, as every name the program writes.
TEST_F(AcharClube, TheCandidatesAreNamedAsTheLeagueSpellsThem) {
    try {
        achar_clube(lg, "ninguem");
        ADD_FAILURE() << "accepted";
    } catch (const erro_clube& e) {
        EXPECT_NE(std::string(e.what()).find("\n  6  GAV  Grêmio Ávila\n"), std::string::npos) << e.what();
    }
}

TEST_F(AcharClube, AnAmbiguousOrUnknownNameIsRefusedListingTheCandidates) {
    const struct {
        const char* pedido;
        const char* mensagem;
    } casos[] = {
        {"estrela", "more than one club answers to 'estrela' (code, abbreviation, name):\n"
                    "  7  C6X  Estrela do Sul\n  8  C7X  Estrela do Norte"},
        {"C1X", "more than one club answers to 'C1X'"},  // an abbreviation four clubs share
        {"ninguem", "no club of the league answers to 'ninguem'; the clubs (code, abbreviation, name):\n"
                    "  1  C0X  Clube 0\n"},
        {"", "no club of the league answers to ''"},
        {"41", "no club of the league answers to '41'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        try {
            achar_clube(lg, c.pedido);
            ADD_FAILURE() << "accepted";
        } catch (const erro_clube& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.mensagem, 0), 0u) << e.what();
        }
    }
}

// Whatever accent a Latin-1 letter carries, capital or not, the search key has the plain
// letter: a person need not type it.
TEST(AcharClubeChave, EveryAccentedLatin1LetterFoldsToPlainLowerCase) {
    for (int c = 0xC0; c <= 0xFF; ++c) {
        if (c == 0xD7 || c == 0xF7) continue;  // × and ÷ are no letters
        const std::string chave = chave_de_busca(std::string(1, static_cast<char>(c)));
        SCOPED_TRACE(c);
        ASSERT_FALSE(chave.empty());
        for (const char l : chave) EXPECT_TRUE(l >= 'a' && l <= 'z') << chave;
    }
}

// The clubs listed are the league file's text: a name holding a terminal's control
// characters is listed with them escaped.
TEST(AcharClubeListagem, TheNamesListedAreEscaped) {
    liga_teste l;
    liga_teste::trocar_token(l.times[0], 2, "Clube\x1b[2J\x9b");
    liga_teste::trocar_token(l.times[0], 3, "C\x85X");
    l.gravar();
    ler_liga(lg, l.raiz);
    try {
        achar_clube(lg, "ninguem");
        ADD_FAILURE() << "accepted";
    } catch (const erro_clube& e) {
        EXPECT_NE(std::string(e.what()).find("\n  1  C\\x85X  Clube\\x1b[2J\\x9b\n"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace jogo
