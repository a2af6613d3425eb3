// calibrar reads the football under a season's scores from the engine's result lines: a
// hand-made line whose sums are worked out by hand, and lines it cannot read refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "lances.h"

namespace calibrar {
namespace {

// Home: 2 a defender, 5 a midfielder, 9 a forward; away: 30 a defender, 39 a forward.
//   a shot of 9 from the penalty spot (94, 34): 11 m, in the area, a goal;
//   a header of 5 from (100, 20): in the area (y 13.85 to 54.15), held by the keeper;
//   a shot of 39 from (70, 34): 35 m, outside, blocked by 2;
//   a goal of 9 with no shot before it at that place (a cross that went in): no shot's;
//   a tackle won by 30 (the away side), one by 2 (home); 5 cuts out a pass.
const char* const LINHA =
    R"({"placar":[2,0],"gols":[{"lado":"mandante","cod":9,"tempo":1},{"lado":"mandante","cod":9,"tempo":2}],)"
    R"("jogadores":{"mandante":[{"cod":1,"linha":"goleiro"},{"cod":2,"linha":"defesa"},{"cod":5,"linha":"meio"},)"
    R"({"cod":9,"linha":"ataque"}],"visitante":[{"cod":30,"linha":"defesa"},{"cod":39,"linha":"ataque"}]},)"
    R"("eventos":[{"lado":"mandante","tipo":"chute","jogadores":[9],"x":94.0,"y":34.0},)"
    R"({"lado":"mandante","tipo":"gol","jogadores":[9],"x":94.0,"y":34.0},)"
    R"({"lado":"mandante","tipo":"chute","jogadores":[5],"x":100.0,"y":20.0,"cabeca":true},)"
    R"({"lado":"visitante","tipo":"defesa","jogadores":[41,5],"x":2.0,"y":34.0},)"
    R"({"lado":"visitante","tipo":"chute","jogadores":[39],"x":70.0,"y":34.0},)"
    R"({"lado":"mandante","tipo":"interceptacao","jogadores":[2,39],"x":30.0,"y":34.0,"bloqueio":true},)"
    R"({"lado":"mandante","tipo":"gol","jogadores":[9],"x":104.0,"y":30.0},)"
    R"({"lado":"visitante","tipo":"desarme","jogadores":[30,9],"x":20.0,"y":30.0},)"
    R"({"lado":"mandante","tipo":"desarme","jogadores":[2,39],"x":10.0,"y":30.0},)"
    R"({"lado":"mandante","tipo":"interceptacao","jogadores":[5,30],"x":40.0,"y":30.0},)"
    R"({"lado":null,"tipo":"fim_de_jogo","jogadores":[]}]})";

TEST(Lances, AMatchLineIsSummedAsWorkedOutByHand) {
    lances l;
    std::map<int, int> gols;
    ASSERT_TRUE(somar_linha(LINHA, l, gols));
    EXPECT_EQ(l.partidas, 1);
    EXPECT_EQ(l.gols, 2);
    EXPECT_EQ(l.gols_primeiro_tempo, 1);
    EXPECT_EQ(gols, (std::map<int, int>{{9, 2}}));
    EXPECT_EQ(l.gols_por_linha[ATAQUE], 2);
    EXPECT_EQ(l.chutes, 3);
    EXPECT_EQ(l.no_alvo, 2) << "the goal from a shot and the header held; the ball that went in otherwise is no shot";
    EXPECT_EQ(l.na_area, 2);
    EXPECT_EQ(l.gols_de_chute_na_area, 1);
    EXPECT_EQ(l.gols_de_chute_fora_da_area, 0);
    EXPECT_EQ(l.bloqueados, 1);
    ASSERT_EQ(l.distancias.size(), 3u);
    EXPECT_DOUBLE_EQ(l.distancias[0], 11);
    EXPECT_DOUBLE_EQ(l.distancias[1], std::hypot(5, 14));
    EXPECT_DOUBLE_EQ(l.distancias[2], 35);
    EXPECT_DOUBLE_EQ(mediana(l.distancias), std::hypot(5, 14));
    EXPECT_DOUBLE_EQ(mediana({1, 4, 2, 10}), 3);
    EXPECT_TRUE(std::isnan(mediana({})));
    EXPECT_EQ(l.desarmes, 2);
    EXPECT_EQ(l.desarmes_do_visitante, 1);
    EXPECT_EQ(l.desarmes_por_linha[DEFESA], 2);
    EXPECT_EQ(l.interceptacoes, 2);
}

TEST(Lances, ATableLineAddsNothingAndABrokenLineIsRefused) {
    lances l;
    std::map<int, int> gols;
    EXPECT_FALSE(somar_linha(R"({"temporada":1,"tabela":[]})", l, gols));
    EXPECT_EQ(l.partidas, 0);
    for (const char* ruim : {"{\"eventos\":[", "[1,2]", R"({"eventos":[],"gols":[]})",
                             R"({"eventos":[{"tipo":"chute","jogadores":[9]}],"gols":[],"jogadores":{}})"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(somar_linha(ruim, l, gols), erro_linha);
    }
}

}  // namespace
}  // namespace calibrar
