// League files saved as UTF-8 read as the Latin-1 the font draws; Latin-1 files stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "core/partida.h"
#include "data/carregar.h"
#include "data/latin1.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "liga_teste.h"

namespace jogo {
namespace {

class LeituraUtf8 : public ::testing::Test {
protected:
    void SetUp() override {
        partida_de_teste();
    }
    liga_teste liga;
};

// UTF-8: "é" C3 A9, "Á" C3 81, "ç" C3 A7, "ã" C3 A3. Latin-1: é E9, Á C1, ç E7, ã E3.
TEST_F(LeituraUtf8, AUtf8FileIsReadAsLatin1AndThenFolded) {
    liga_teste::trocar_token(liga.times[0], 2, "Atl\xC3\xA9tico_Ipiranga");
    liga_teste::trocar_token(liga.times[1], 2, "\xC3\x81vila");
    liga.carregar();
    EXPECT_STREQ(lg.equipe[0].nome, "Atletico Ipiranga");
    EXPECT_STREQ(lg.equipe[1].nome, "\xC1vila");  // a club keeps its capital accent, now one Latin-1 byte
}

TEST_F(LeituraUtf8, EachFileIsJudgedOnItsOwn) {
    liga_teste::trocar_token(liga.jogadores[0], 2, "Concei\xC3\xA7\xC3\xA3o");  // jogadores.txt in UTF-8
    liga_teste::trocar_token(liga.goleiros[0], 2, "Concei\xE7\xE3o");            // goleiros.txt in Latin-1
    liga.carregar();
    EXPECT_STREQ(lg.jogador[0].nome,
                 "Concei\xE7"
                 "ao");
    EXPECT_STREQ(lg.goleiro[0].nome,
                 "Concei\xE7"
                 "ao");
}

// One Latin-1 byte among UTF-8 sequences makes the file not UTF-8: every byte is then
// a Latin-1 character, as the manager game writes them.
TEST_F(LeituraUtf8, AFileThatIsNotWellFormedUtf8IsLatin1ByteForByte) {
    liga_teste::trocar_token(liga.estadios[0], 2, "Est\xE1" "dio");
    liga_teste::trocar_token(liga.estadios[1], 2, "\xC3\xA9");
    liga.carregar();
    EXPECT_STREQ(lg.estadio[0].nome, "Estadio");
    EXPECT_STREQ(lg.estadio[1].nome, "\xC3\xA9");  // Ã and © , left as written
}

TEST_F(LeituraUtf8, ALetterLatin1CannotHoldIsRefusedByName) {
    liga_teste::trocar_token(liga.jogadores[1], 2, "Jo\xC3\xA3o_\xC5\x81ukasz");  // Ł, U+0141
    EXPECT_EQ(liga.erro(), "data/config/jogadores.txt: record 2, field nome: the character \"\xC5\x81\" (U+0141) "
                           "is not in Latin-1, the only letters the font draws");
    liga_teste l;
    liga_teste::trocar_token(l.estadios[3], 3, "Cidade_\xE2\x82\xAC");  // €, U+20AC
    EXPECT_EQ(l.erro(), "data/config/estadios.txt: record 4, field local: the character \"\xE2\x82\xAC\" (U+20AC) "
                        "is not in Latin-1, the only letters the font draws");
}

// A field holds so many characters: a UTF-8 name of 29 letters fits though it takes
// more bytes, and one of 30 letters does not.
TEST_F(LeituraUtf8, AWordIsMeasuredInLatin1Letters) {
    std::string justa;
    for (int i = 0; i < 29; ++i) justa += "\xC3\xA9";
    liga_teste::trocar_token(liga.jogadores[0], 2, justa);
    liga.carregar();
    EXPECT_EQ(std::string(lg.jogador[0].nome), std::string(29, 'e'));

    liga_teste l;
    liga_teste::trocar_token(l.jogadores[0], 2, justa + "\xC3\xA9");
    EXPECT_NE(l.erro().find("jogadores.txt: record 1, field nome: "), std::string::npos);
    EXPECT_NE(l.erro().find("has 30 characters, more than the 29 the field holds"), std::string::npos);
}

TEST_F(LeituraUtf8, TheByteOrderMarkOfSomeEditorsIsSkipped) {
    liga_teste::trocar_token(liga.times[0], 2, "Uni\xC3\xA3o");
    liga.times[0] = "\xEF\xBB\xBF" + liga.times[0];
    liga.carregar();
    EXPECT_EQ(lg.equipe[0].cod, 1);
    EXPECT_STREQ(lg.equipe[0].nome, "Uniao");
}

TEST(Latin1, OnlyWellFormedUtf8BeyondAsciiCounts) {
    const struct {
        const char* bytes;
        bool utf8;
    } CASOS[] = {
        {"plain ascii", false},
        {"\xC3\xA9", true},
        {"\xE9", false},                 // Latin-1 é
        {"\xC3", false},                 // cut short
        {"\xC0\xA9", false},             // overlong form of ')'
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xF4\x90\x80\x80", false},     // past U+10FFFF
        {"\xF0\x9F\x99\x82 ok", true},   // beyond Latin-1, still UTF-8
    };
    for (const auto& c : CASOS) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(utf8_nao_ascii(c.bytes, std::string(c.bytes).size()), c.utf8);
    }
    std::string latin1, fora;
    EXPECT_TRUE(utf8_para_latin1("\xC3\xBF\xC2\xA0", latin1, fora));  // ÿ and the no-break space: the last two of Latin-1
    EXPECT_EQ(latin1, "\xFF\xA0");
    EXPECT_FALSE(utf8_para_latin1("a\xC4\x80", latin1, fora));  // Ā, U+0100: the first beyond
    EXPECT_EQ(fora, "\"\xC4\x80\" (U+0100)");
}

}  // namespace
}  // namespace jogo
