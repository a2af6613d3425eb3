// The real leagues' match files: a few rows read into the figures worked out by hand, a
// row lacking columns left out of only the figures that need them, and malformed files
// refused with the file, the line and the field.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ligas_reais.h"

namespace calibrar {
namespace {

const char* const CABECALHO_REAL =
    "Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Referee,HS,AS,HST,AST,HF,AF,HC,AC,HY,AY,HR,AR\n";

// A season of three clubs, one row a result and then some:
//   1  A-B 2-1 home win, half time 1-0; shots 10+6, on target 5+2, fouls 10+12, corners 5+3,
//      yellow 1+2, red 0+1
//   2  B-C 0-0 (its line ends in CR), 0-0; 8+8, 2+3, 9+11, 4+4, 2+2, 0+0
//   3  C-A 1-3 away win, 1-1; 7+12, 3+6, 14+8, 2+6, 3+1, 1+0
//   4  B-A 1-1, a short row that stops after the result: goals and table only
//   5  C-B 2-0, 0-0; the home side's shots empty: out of the shots, in the on-target count
// Goals 3+0+4+2+2 = 11 over 5 matches: 2.2 a match; at home 2+0+1+1+2 = 6, 54.5 %.
// Results: home 1 and 5, draws 2 and 4, away 3: 40/40/20 %; one 0-0 in five, 20 %.
// Half time (rows 1, 2, 3, 5): 1+0+2+0 = 3 of 3+0+4+2 = 9 goals, 33.3 %.
// Shots (rows 1-3): 16+16+19 = 51, 17 a match; on target 7+5+9 = 21 of them, 41.2 %;
// on target a match (rows 1, 2, 3, 5): 26/4 = 6.5. Fouls 84/4 = 21, corners 30/4 = 7.5,
// yellow cards 11/4 = 2.75, red 2/4 = 0.5.
// Table: A 3+3+1 = 7 points in 3 matches, 38 x 7/3 = 88.67; B 0+1+1+0 = 2 in 4, 19;
// C 1+0+3 = 4 in 3, 50.67. Their sd (over the three, of the mean 52.78) 28.48.
const std::string TEMPORADA_A = std::string(CABECALHO_REAL) +
                                "2018-08-10,A,B,2,1,H,1,0,H,X,10,6,5,2,10,12,5,3,1,2,0,1\n"
                                "2018-08-11,B,C,0,0,D,0,0,D,,8,8,2,3,9,11,4,4,2,2,0,0\r\n"
                                "2018-08-12,C,A,1,3,A,1,1,D,Y,7,12,3,6,14,8,2,6,3,1,1,0\n"
                                "2018-08-13,B,A,1,1,D\n"
                                "\n"
                                "2018-08-14,C,B,2,0,H,0,0,D,,,9,4,1,10,10,3,3,0,0,0,0\n";

// Another season, of two clubs that beat each other at home: 57 points each, sd 0. The
// header names only what it has, in an order of its own.
const std::string TEMPORADA_B = "AwayTeam,HomeTeam,FTAG,FTHG\n"
                                "E,D,0,1\n"
                                "D,E,0,1\n";

std::vector<partida_real> ler_texto(const std::string& texto) {
    std::istringstream in(texto);
    return ler_partidas(in, "teste.csv");
}

TEST(LigasReais, TheFiguresOfAFewRowsAreThoseWorkedOutByHand) {
    temporada_real a;
    a.partidas = ler_texto(TEMPORADA_A);
    ASSERT_EQ(a.partidas.size(), 5u);
    EXPECT_EQ(a.partidas[3].casa, "B");
    EXPECT_EQ(a.partidas[3].numeros[FTHG], 1);
    EXPECT_EQ(a.partidas[3].numeros[HTHG], FALTA);
    EXPECT_EQ(a.partidas[4].numeros[HS], FALTA);
    EXPECT_EQ(a.partidas[4].numeros[AS], 9);

    const figuras_reais f = calcular_figuras({&a});
    EXPECT_EQ(f.partidas, 5);
    const struct {
        const char* nome;
        double figuras_reais::*campo;
        double esperado;
    } figuras[] = {
        {"goals", &figuras_reais::gols, 2.2},
        {"home share", &figuras_reais::parte_casa, 100.0 * 6 / 11},
        {"home wins", &figuras_reais::vitorias_casa, 40},
        {"draws", &figuras_reais::empates, 40},
        {"away wins", &figuras_reais::vitorias_fora, 20},
        {"0-0", &figuras_reais::zero_a_zero, 20},
        {"first half", &figuras_reais::parte_primeiro_tempo, 100.0 * 3 / 9},
        {"shots", &figuras_reais::chutes, 17},
        {"on target", &figuras_reais::chutes_no_alvo, 6.5},
        {"on target %", &figuras_reais::parte_no_alvo, 100.0 * 21 / 51},
        {"fouls", &figuras_reais::faltas, 21},
        {"corners", &figuras_reais::escanteios, 7.5},
        {"yellow", &figuras_reais::amarelos, 2.75},
        {"red", &figuras_reais::vermelhos, 0.5},
        {"champion", &figuras_reais::campeao, 38.0 * 7 / 3},
        {"bottom", &figuras_reais::lanterna, 19},
    };
    for (const auto& c : figuras) EXPECT_DOUBLE_EQ(f.*c.campo, c.esperado) << c.nome;
    EXPECT_NEAR(f.desvio_pontos, 28.4804, 1e-4);
}

TEST(LigasReais, TheTablesFiguresAreMeansOverTheSeasonsAndTheRestOverAllTheMatches) {
    temporada_real a, b;
    a.partidas = ler_texto(TEMPORADA_A);
    b.partidas = ler_texto(TEMPORADA_B);
    const figuras_reais f = calcular_figuras({&a, &b});
    // 7 matches, 13 goals, 8 at home; 4 home wins. The second season has no half-time
    // score nor any count, so those figures are the first's alone.
    EXPECT_EQ(f.partidas, 7);
    EXPECT_DOUBLE_EQ(f.gols, 13.0 / 7);
    EXPECT_DOUBLE_EQ(f.parte_casa, 100.0 * 8 / 13);
    EXPECT_DOUBLE_EQ(f.vitorias_casa, 100.0 * 4 / 7);
    EXPECT_DOUBLE_EQ(f.parte_primeiro_tempo, 100.0 * 3 / 9);
    EXPECT_DOUBLE_EQ(f.chutes, 17);
    // Champion (88.67 + 57) / 2, bottom (19 + 57) / 2, sd (28.48 + 0) / 2.
    EXPECT_DOUBLE_EQ(f.campeao, (38.0 * 7 / 3 + 57) / 2);
    EXPECT_DOUBLE_EQ(f.lanterna, 38);
    EXPECT_NEAR(f.desvio_pontos, 14.2402, 1e-4);

    // A set without the columns a figure needs has no figure, not a zero.
    const figuras_reais so_b = calcular_figuras({&b});
    EXPECT_TRUE(std::isnan(so_b.chutes));
    EXPECT_TRUE(std::isnan(so_b.parte_primeiro_tempo));
    EXPECT_TRUE(std::isnan(calcular_figuras({}).gols));
}

TEST(LigasReais, AMalformedFileIsRefusedNamingTheLineAndTheField) {
    const std::string bom = "HomeTeam,AwayTeam,FTHG,FTAG,HS\nA,B,1,0,5\n";
    const struct {
        std::string texto, mensagem;
    } casos[] = {
        {"", "teste.csv: no header: the file is empty"},
        {"\n\n", "teste.csv: no header: the file is empty"},
        {"2018-08-10,A,B,2,1,H\n",
         "teste.csv: line 1: no header (the first line names no column the files have: \"2018-08-10\")"},
        {"HomeTeam,AwayTeam,Gols,FTHG,FTAG\n", "teste.csv: line 1, field 3: unknown column \"Gols\""},
        {"HomeTeam,AwayTeam,FTHG\nA,B,1\n", "teste.csv: line 1: the header has no column FTAG"},
        {"HomeTeam,AwayTeam,FTHG,FTAG,FTHG\n", "teste.csv: line 1, field FTHG: the column is named twice"},
        {bom + "A,B,two,0,5\n", "teste.csv: line 3, field FTHG: \"two\" is not a count (digits alone)"},
        {bom + "A,B,1,0,-5\n", "teste.csv: line 3, field HS: \"-5\" is not a count (digits alone)"},
        {bom + "A,B,1, 0,5\n", "teste.csv: line 3, field FTAG: \" 0\" is not a count (digits alone)"},
        {bom + "\nA,B,1,0,5,6\n", "teste.csv: line 4 has 6 fields, the header 5"},
    };
    for (const auto& c : casos) {
        try {
            ler_texto(c.texto);
            ADD_FAILURE() << "accepted: " << c.texto;
        } catch (const erro_ligas_reais& e) {
            EXPECT_EQ(e.what(), c.mensagem);
        }
    }
    EXPECT_EQ(ler_texto(bom).size(), 1u);
}

TEST(LigasReais, AFolderIsReadSeasonBySeasonAndABadNameRefused) {
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("ligas_reais_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const auto gravar = [&](const std::string& nome, const std::string& texto) { std::ofstream(pasta / nome) << texto; };
    gravar("README.md", "not a season");
    gravar("liga-b-season-2021.csv", TEMPORADA_B);
    gravar("liga-a-season-9900.csv", TEMPORADA_A);
    gravar("liga-a-season-1819.csv", TEMPORADA_B);
    const std::vector<temporada_real> ts = ler_pasta(pasta);
    ASSERT_EQ(ts.size(), 3u);
    EXPECT_EQ(ts[0].liga, "liga-a");
    EXPECT_EQ(ts[0].ano, 1999);
    EXPECT_EQ(ts[0].partidas.size(), 5u);
    EXPECT_EQ(ts[1].ano, 2018);
    EXPECT_EQ(ts[2].liga, "liga-b");
    EXPECT_EQ(ts[2].ano, 2020);

    for (const char* nome : {"liga-c-season-1820.csv", "liga-c-1819.csv"}) {
        gravar(nome, TEMPORADA_B);
        try {
            ler_pasta(pasta);
            ADD_FAILURE() << nome << " accepted";
        } catch (const erro_ligas_reais& e) {
            EXPECT_EQ(e.what(), (pasta / nome).string() +
                                    ": not a season's name, <league>-season-<YYYY>.csv with YYYY two years running (1819)");
        }
        fs::remove(pasta / nome);
    }
    // A malformed file is named by its path.
    gravar("liga-c-season-1819.csv", "HomeTeam,AwayTeam,FTHG,FTAG\nA,B,1,x\n");
    try {
        ler_pasta(pasta);
        ADD_FAILURE() << "a bad goal accepted";
    } catch (const erro_ligas_reais& e) {
        EXPECT_EQ(e.what(), (pasta / "liga-c-season-1819.csv").string() +
                                ": line 2, field FTAG: \"x\" is not a count (digits alone)");
    }
    fs::remove_all(pasta);
    EXPECT_THROW(ler_pasta(pasta), erro_ligas_reais);
}

}  // namespace
}  // namespace calibrar
