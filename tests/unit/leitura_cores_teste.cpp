// Club colours: the name table, and the swap when both sides would look alike.
#include <gtest/gtest.h>

#include <array>

#include "core/partida.h"
#include "data/carregar.h"
#include "data/cores.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "liga_teste.h"

namespace jogo {
namespace {

using rgb = std::array<int, 3>;

rgb triplo(const int (&c)[3]) { return {c[0], c[1], c[2]}; }

rgb cor(const char* nome, coluna_cor coluna) {
    int c[3] = {7, 7, 7};
    cor_do_nome(nome, coluna, c);
    return triplo(c);
}

struct caso_cor {
    const char* nome;
    rgb primeira_segunda;
    rgb terceira;
};

const caso_cor CORES[] = {
    {"clBlack", {0, 0, 0}, {0, 0, 0}},
    {"clWhite", {255, 255, 255}, {255, 255, 255}},
    {"clBlue", {0, 0, 255}, {0, 0, 255}},
    {"clRed", {255, 0, 0}, {255, 0, 0}},
    {"clMaroon", {128, 0, 0}, {128, 0, 0}},
    {"clSkyBlue", {128, 128, 255}, {150, 150, 255}},        // lighter as third colour
    {"clBackground", {64, 64, 255}, {100, 100, 255}},       // lighter as third colour
    {"clGreen", {0, 128, 0}, {0, 128, 0}},
    {"clYellow", {255, 255, 0}, {255, 255, 0}},
    // Names are compared exactly: any other spelling is black.
    {"clred", {0, 0, 0}, {0, 0, 0}},
    {"CLRED", {0, 0, 0}, {0, 0, 0}},
    {"clRed ", {0, 0, 0}, {0, 0, 0}},
    {"Vermelho", {0, 0, 0}, {0, 0, 0}},
    {"", {0, 0, 0}, {0, 0, 0}},
};

TEST(Cores, NameTableInBothColumns) {
    for (const caso_cor& c : CORES) {
        EXPECT_EQ(cor(c.nome, coluna_cor::primeira_segunda), c.primeira_segunda) << c.nome;
        EXPECT_EQ(cor(c.nome, coluna_cor::terceira), c.terceira) << c.nome;
    }
}

TEST(Cores, ClubsGetTheirTriplesFromTheFilesThirdFromItsOwnColumn) {
    estado_inicial(pt);
    liga_teste liga;
    liga_teste::trocar_token(liga.times[5], 9, "clSkyBlue");
    liga_teste::trocar_token(liga.times[5], 10, "clyellow");
    liga_teste::trocar_token(liga.times[5], 11, "clSkyBlue");
    liga_teste::trocar_token(liga.times[6], 11, "clBackground");
    liga.carregar();
    EXPECT_EQ(triplo(lg.equipe[5].cora1), (rgb{128, 128, 255}));
    EXPECT_EQ(triplo(lg.equipe[5].cora2), (rgb{0, 0, 0}));
    EXPECT_EQ(triplo(lg.equipe[5].cora3), (rgb{150, 150, 255}));
    EXPECT_EQ(triplo(lg.equipe[6].cora3), (rgb{100, 100, 255}));
    EXPECT_EQ(triplo(lg.equipe[39].cora1), (rgb{255, 0, 0}));
    EXPECT_EQ(triplo(lg.equipe[39].cora2), (rgb{255, 255, 255}));
}

struct caso_aviso {
    int clube;           // its record is clube + 1
    int token;           // 9 cor1, 10 cor2, 11 cor3
    const char* escrito;
    const char* aviso;   // after "<file>: ", or "" for a name of the table
};

const caso_aviso AVISOS[] = {
    {0, 9, "clPurpleish", "record 1, field cor1: \"clPurpleish\" is no colour name of the game (clBlack, clWhite, "
                          "clBlue, clRed, clMaroon, clSkyBlue, clBackground, clGreen, clYellow, case as written); it "
                          "is read as black"},
    {39, 10, "clred", "record 40, field cor2: \"clred\" is no colour name of the game"},
    {7, 11, "Vermelho", "record 8, field cor3: \"Vermelho\" is no colour name of the game"},
    // The file's own text reaches no terminal raw.
    {3, 9, "cl\x1b[31mRed", "record 4, field cor1: \"cl\\x1b[31mRed\" is no colour name of the game"},
    {5, 9, "clSkyBlue", ""},
    {6, 11, "clBackground", ""},
    {2, 10, "clBlack", ""},
};

// A name the table does not hold reads as black, as the file's format has it, and the
// match plays on; the reader hands back one warning naming the record and field, for the
// program to say: a typo would otherwise dress a side in black unseen.
TEST(Cores, AnUnknownNameIsWarnedOfByRecordAndFieldAndReadAsBlack) {
    for (const caso_aviso& c : AVISOS) {
        SCOPED_TRACE(c.escrito);
        estado_inicial(pt);
        liga_teste liga;
        liga_teste::trocar_token(liga.times[c.clube], c.token, c.escrito);
        liga.gravar();
        const avisos_dados avisos = carregar_de(pt, lg, liga.raiz);
        if (!*c.aviso) {
            EXPECT_TRUE(avisos.empty()) << avisos.front();
            continue;
        }
        ASSERT_EQ(avisos.size(), 1u);
        const std::string prefixo = liga.raiz + "/data/config/times.txt: ";
        EXPECT_EQ(avisos[0].rfind(prefixo + c.aviso, 0), 0u) << avisos[0];
        const times& t = lg.equipe[c.clube];
        const int(&lida)[3] = c.token == 9 ? t.cora1 : c.token == 10 ? t.cora2 : t.cora3;
        EXPECT_EQ(triplo(lida), (rgb{0, 0, 0}));
    }
}

// Every unknown name is said, each in its own line: the one typo found is not the last.
TEST(Cores, EveryUnknownNameHasItsLineInRecordOrder) {
    estado_inicial(pt);
    liga_teste liga;
    liga_teste::trocar_token(liga.times[30], 9, "clPurple");
    liga_teste::trocar_token(liga.times[3], 11, "clGrey");
    liga_teste::trocar_token(liga.times[3], 10, "clOrange");
    liga.gravar();
    const avisos_dados avisos = carregar_de(pt, lg, liga.raiz);
    ASSERT_EQ(avisos.size(), 3u);
    const std::string arquivo = liga.raiz + "/data/config/times.txt: ";
    EXPECT_EQ(avisos[0].rfind(arquivo + "record 4, field cor2: \"clOrange\"", 0), 0u) << avisos[0];
    EXPECT_EQ(avisos[1].rfind(arquivo + "record 4, field cor3: \"clGrey\"", 0), 0u) << avisos[1];
    EXPECT_EQ(avisos[2].rfind(arquivo + "record 31, field cor1: \"clPurple\"", 0), 0u) << avisos[2];
}

struct caso_choque {
    const char* descricao;
    const char *casa1, *casa2, *fora1, *fora2;
    bool mesmo_clube;
    rgb fora_cora1, fora_cora2;  // what the away side wears afterwards
};

const caso_choque CHOQUES[] = {
    {"both red and white", "clRed", "clWhite", "clRed", "clWhite", false, {255, 255, 255}, {255, 0, 0}},
    {"same first colour only", "clRed", "clWhite", "clRed", "clBlack", false, {255, 0, 0}, {0, 0, 0}},
    {"same second colour only", "clRed", "clWhite", "clBlue", "clWhite", false, {0, 0, 255}, {255, 255, 255}},
    {"crossed colours", "clRed", "clWhite", "clWhite", "clRed", false, {255, 255, 255}, {255, 0, 0}},
    {"different names, both black", "clBlack", "clBlack", "nada", "clblack", false, {0, 0, 0}, {0, 0, 0}},
    {"third colour does not count", "clGreen", "clYellow", "clGreen", "clYellow", false, {255, 255, 0}, {0, 128, 0}},
    {"a club playing itself", "clBlue", "clYellow", "clBlue", "clYellow", true, {255, 255, 0}, {0, 0, 255}},
};

TEST(Cores, ClashSwapsTheAwayClubsFirstTwoColours) {
    for (const caso_choque& c : CHOQUES) {
        partida_de_teste();
        pt.lados[0].clube = 2;
        pt.lados[1].clube = c.mesmo_clube ? 2 : 9;
        times& casa = pt.lados[0].equipe;
        times& fora = pt.lados[1].equipe;
        cor_do_nome(c.casa1, coluna_cor::primeira_segunda, casa.cora1);
        cor_do_nome(c.casa2, coluna_cor::primeira_segunda, casa.cora2);
        cor_do_nome(c.fora1, coluna_cor::primeira_segunda, fora.cora1);
        cor_do_nome(c.fora2, coluna_cor::primeira_segunda, fora.cora2);
        casa.cora3[0] = 1;  // third colours differ and are never compared
        resolver_choque_cores(pt);
        EXPECT_EQ(triplo(fora.cora1), c.fora_cora1) << c.descricao;
        EXPECT_EQ(triplo(fora.cora2), c.fora_cora2) << c.descricao;
        // The home side keeps its colours, unless it is the away side's club too.
        EXPECT_EQ(triplo(casa.cora1), c.mesmo_clube ? c.fora_cora1 : cor(c.casa1, coluna_cor::primeira_segunda))
            << c.descricao;
        EXPECT_EQ(triplo(casa.cora2), c.mesmo_clube ? c.fora_cora2 : cor(c.casa2, coluna_cor::primeira_segunda))
            << c.descricao;
    }
}

// The swap runs on the sides' copies of the day's clubs, after the colour names are
// turned into triples: the league's records stay as read, for any other match played
// over it.
TEST(Cores, TheReaderSettlesTheClashOfTheDaysClubs) {
    estado_inicial(pt);
    liga_teste liga;  // every club red and white
    liga.carregar();
    ASSERT_EQ(pt.lados[0].clube, 0);
    ASSERT_EQ(pt.lados[1].clube, 1);
    EXPECT_EQ(triplo(pt.lados[0].equipe.cora1), (rgb{255, 0, 0}));
    EXPECT_EQ(triplo(pt.lados[1].equipe.cora1), (rgb{255, 255, 255}));
    EXPECT_EQ(triplo(pt.lados[1].equipe.cora2), (rgb{255, 0, 0}));
    for (int k : {0, 1, 2}) EXPECT_EQ(triplo(lg.equipe[k].cora1), (rgb{255, 0, 0})) << "club " << k;
}

}  // namespace
}  // namespace jogo
