// The league reader on small league files: fields, token grammar, squads.
#include <gtest/gtest.h>

#include <cstring>

#include "estado_teste.h"
#include "core/partida.h"
#include "data/carregar.h"
#include "data/liga.h"
#include "liga_teste.h"

namespace jogo {
namespace {

// Runs a small but complete league through the reader and checks where every token ends up. SetUp
// resets the shared match pt; a test then edits the records liga holds in memory, and carregar()
// passes them through files into lg, the league as read, and pt, whose two sides receive copies of
// the listed men. Records stand in order of code, so jogador[4] is code 5 and goleiro[119] is code
// 840, the keepers' codes starting at 721. Both globals outlive a single load, which some tests
// use by loading twice.
class LeituraArquivos : public ::testing::Test {
protected:
    void SetUp() override { estado_inicial(pt); }
    liga_teste liga;
};

TEST_F(LeituraArquivos, EveryFieldLandsInItsPlaceWithLevelAndXpBeforeLesao) {
    liga.carregar();
    const jogadores& j = lg.jogador[4];
    EXPECT_EQ(j.cod, 5);
    EXPECT_STREQ(j.nome, "Jogador 5");
    EXPECT_EQ(j.amarelo, 1);
    EXPECT_EQ(j.vermelho, 2);
    EXPECT_EQ(j.suspensao, 3);
    // The file holds 4, 5 and 6 here, all different, so a reader that took lesao before level and
    // xp would fail all three checks.
    EXPECT_EQ(j.level, 4);
    EXPECT_EQ(j.xp, 5);
    EXPECT_EQ(j.lesao, 6);
    EXPECT_EQ(j.numero, 5);
    EXPECT_EQ(j.velocidade, 80);
    // Each of these attributes is written as its own token position in the record, 11 for peso up
    // to 20 for intercep, so the array must keep the file's order. The keeper's loop below starts
    // at 12 because altura takes token 11.
    int atributos[] = {j.peso, j.forca, j.resistencia, j.chute, j.passe, j.finta, j.cruzamento, j.cabeceio, j.desarme, j.intercep};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(atributos[k], 11 + k) << "attribute " << k;
    EXPECT_EQ(j.posicao, 1);
    EXPECT_EQ(j.codtime, 1);

    const goleiros& g = lg.goleiro[119];
    EXPECT_EQ(g.cod, 840);
    EXPECT_STREQ(g.nome, "Goleiro 840");
    EXPECT_EQ(g.level, 4);
    EXPECT_EQ(g.xp, 5);
    EXPECT_EQ(g.lesao, 6);
    EXPECT_EQ(g.numero, 3);
    EXPECT_EQ(g.peso, 80);
    EXPECT_STREQ(g.altura, "1,90");
    int gol[] = {g.forca, g.resistencia, g.defesa, g.reflexo, g.saidagol, g.penalti};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(gol[k], 12 + k) << "attribute " << k;
    EXPECT_EQ(g.codtime, 40);

    const times& t = lg.equipe[39];
    EXPECT_EQ(t.cod, 40);
    EXPECT_STREQ(t.nome, "Clube 39");
    EXPECT_STREQ(t.abrev, "C9X");
    EXPECT_EQ(t.joga, 1);
    EXPECT_EQ(t.dinheiro, 5000);
    EXPECT_EQ(t.home, 1);
    EXPECT_STREQ(t.miniescudo, "mini/39.bmp");
    EXPECT_STREQ(t.escudo, "escudos/39.bmp");
    EXPECT_STREQ(t.cor1, "clRed");
    EXPECT_STREQ(t.cor2, "clWhite");
    EXPECT_STREQ(t.cor3, "clBlue");
    EXPECT_EQ(t.divisao, 2);

    const estadios& e = lg.estadio[37];
    EXPECT_EQ(e.cod, 38);
    EXPECT_STREQ(e.nome, "Estadio 37");
    EXPECT_STREQ(e.local, "Cidade 37");
    EXPECT_EQ(e.capacidade, 30000);
    EXPECT_FLOAT_EQ(e.preco, 12.5f);

    // The manager's record comes in its own order and keeps its underscores.
    EXPECT_EQ(lg.player.codtime, 7);
    EXPECT_EQ(lg.player.habilidade, 55);
    EXPECT_STREQ(lg.player.nome, "Tecnico_Bom");
    EXPECT_EQ(lg.player.apoiotorcida, 80);
}

TEST_F(LeituraArquivos, RecordsMaySpanLinesAndShareThemWithAnyWhitespace) {
    // Record 3 spread over lines with tabs and CR LF; records 4 and 5 share a line.
    liga.estadios[2] = "3\nArena_Nova\r\n\tPorto_Alto   \n\n 45000\n7.25";
    liga.estadios[3] = "4 Velho Largo 100 3.0 5 Mini Vila 200 1";
    // The string above already carries records 4 and 5, so the old record 5 has to go. Left in, it
    // would be read as the sixth stadium and push every later one a place down.
    liga.estadios.erase(liga.estadios.begin() + 4);
    liga.carregar();
    EXPECT_STREQ(lg.estadio[2].nome, "Arena Nova");
    EXPECT_STREQ(lg.estadio[2].local, "Porto Alto");
    EXPECT_EQ(lg.estadio[2].capacidade, 45000);
    EXPECT_FLOAT_EQ(lg.estadio[2].preco, 7.25f);
    EXPECT_STREQ(lg.estadio[3].nome, "Velho");
    EXPECT_FLOAT_EQ(lg.estadio[3].preco, 3.0f);
    EXPECT_EQ(lg.estadio[4].cod, 5);
    EXPECT_EQ(lg.estadio[4].capacidade, 200);
    EXPECT_FLOAT_EQ(lg.estadio[4].preco, 1.0f);
    EXPECT_EQ(lg.estadio[5].cod, 6);  // the records after keep their places
}

TEST_F(LeituraArquivos, AWholeFileOnOneLineReadsTheSame) {
    liga.carregar();
    // Copied by value because the second load overwrites lg.
    times segunda = lg.equipe[1];
    liga.gravar_arquivo("times.txt", juntar(liga.times, " "));
    // Calls the reader directly: liga.carregar() would write times.txt again from the vector, one
    // record a line.
    carregar_de(pt, lg, liga.raiz);
    EXPECT_STREQ(lg.equipe[1].escudo, segunda.escudo);
    EXPECT_EQ(lg.equipe[39].divisao, 2);
}

TEST_F(LeituraArquivos, SurplusTokensAtTheEndOfAFileAreIgnored) {
    liga.times.push_back("41 Sobra SBR 1 1 0 a.bmp b.bmp clRed clRed clRed 1 e mais");
    // The extra tokens stand after the last field the reader wants, so no field shifts. The same
    // goes for the fixture: its head says ten outfield players, and the three codes added after
    // the away list are never reached.
    liga.player += " 99 sobra";
    liga.lista += " 5 6 7";
    liga.carregar();
    EXPECT_EQ(lg.equipe[39].cod, 40);
    EXPECT_EQ(lg.player.apoiotorcida, 80);
    EXPECT_EQ(pt.lados[1].num_jogadores, 10);
}

TEST_F(LeituraArquivos, FixtureCopiesTheListedRecordsInOrder) {
    // Counts: keepers home and away, then outfield; lists side by side.
    // Club 0's squad holds the first records of both tables, club 39's the last.
    liga.lista = "0 39 0 0 2 3 12 10  721 723  1 20 5 6 7 8 9 10 11 12 13 14  838 839 840  800 781 782 783 784 785 "
                 "786 787 788 789";
    // The head reads as clubs 0 and 39, formations 0 and 0, 2 and 3 keepers, 12 and 10 outfield
    // players. The codes follow side by side: home keepers, home players, away keepers, away
    // players.
    liga.carregar();
    EXPECT_EQ(pt.lados[0].clube, 0);
    EXPECT_EQ(pt.lados[1].clube, 39);
    EXPECT_EQ(pt.lados[0].num_goleiros, 2);
    EXPECT_EQ(pt.lados[1].num_goleiros, 3);
    EXPECT_EQ(pt.lados[0].num_jogadores, 12);
    EXPECT_EQ(pt.lados[1].num_jogadores, 10);
    // Code 1 and code 721 are the first records of their tables, 800 and 840 the last.
    EXPECT_STREQ(pt.lados[0].jogador[0].nome, lg.jogador[0].nome);
    EXPECT_EQ(pt.lados[0].jogador[0].cod, 1);
    EXPECT_STREQ(pt.lados[0].goleiro[0].nome, lg.goleiro[0].nome);
    EXPECT_EQ(pt.lados[0].goleiro[0].cod, 721);
    EXPECT_EQ(pt.lados[0].goleiro[1].cod, 723);
    // Slots follow the list and not the codes: 20 is written second, so it takes slot 1 ahead of
    // 5.
    EXPECT_EQ(pt.lados[0].jogador[1].cod, 20);
    EXPECT_EQ(pt.lados[0].jogador[11].cod, 14);
    EXPECT_EQ(pt.lados[1].goleiro[2].cod, 840);
    EXPECT_STREQ(pt.lados[1].goleiro[2].nome, lg.goleiro[119].nome);
    EXPECT_EQ(pt.lados[1].jogador[0].cod, 800);
    EXPECT_EQ(pt.lados[1].jogador[0].numero, lg.jogador[799].numero);
}

TEST_F(LeituraArquivos, SquadsAreCopiesTheMatchMayMove) {
    liga.carregar();
    // Position belongs to the match. If a side pointed into the league's tables, these writes
    // would show up in lg.
    pt.lados[0].jogador[0].x = 123;
    pt.lados[0].goleiro[0].y = 45;
    EXPECT_EQ(lg.jogador[0].x, 0);
    EXPECT_EQ(lg.goleiro[0].y, 0);
}

// A side lists a keeper and ten starters at least: the bench's places it leaves empty hold
// zero records.
TEST_F(LeituraArquivos, TheBenchsEmptyPlacesHoldZeroRecords) {
    liga.carregar();
    EXPECT_EQ(pt.lados[0].num_goleiros, 1);
    EXPECT_EQ(pt.lados[0].num_jogadores, 10);
    for (int i = 1; i < MAX_ELENCO_GOL; ++i) {
        EXPECT_STREQ(pt.lados[0].goleiro[i].nome, "") << "keeper " << i;
        EXPECT_EQ(pt.lados[0].goleiro[i].numero, 0) << "keeper " << i;
    }
    for (int i = 10; i < MAX_ELENCO_LINHA; ++i) {
        EXPECT_STREQ(pt.lados[0].jogador[i].nome, "") << "slot " << i;
        EXPECT_EQ(pt.lados[0].jogador[i].velocidade, 0) << "slot " << i;
    }
}

TEST_F(LeituraArquivos, ASecondLeagueLeavesNoSquadSlotsOfTheFirst) {
    liga.lista = "0 1 0 0 2 3 12 10  721 722  1 2 3 4 5 6 7 8 9 10 11 12  724 725 726  21 22 23 24 25 26 27 28 29 30";
    liga.carregar();
    // These two must be filled first, or the empty names checked at the end would prove nothing.
    // No reset of pt comes between the loads, so the second one has to clear the slots itself.
    ASSERT_STRNE(pt.lados[0].jogador[11].nome, "");
    ASSERT_STRNE(pt.lados[1].goleiro[2].nome, "");
    liga.lista = "0 1 0 0 1 1 10 10  721  1 2 3 4 5 6 7 8 9 10  724  21 22 23 24 25 26 27 28 29 30";
    liga.carregar();
    EXPECT_STREQ(pt.lados[0].jogador[11].nome, "");
    EXPECT_STREQ(pt.lados[1].goleiro[2].nome, "");
}

TEST_F(LeituraArquivos, FormationsOneToFiveAreAccepted) {
    // The first seven characters are both clubs and both formations, "0 1 0 0"; only the
    // formations change.
    liga.lista.replace(0, 7, "0 1 1 5");
    liga.carregar();
    EXPECT_EQ(pt.lados[0].formacao, 1);
    EXPECT_EQ(pt.lados[1].formacao, 5);
}

// Latin-1 bytes: \xC1 Á, \xE3 ã, \xE9 é, \xE7 ç, \xC9 É.
TEST_F(LeituraArquivos, NamesAreFoldedClubsKeepingCapitalAccents) {
    liga_teste::trocar_token(liga.times[0], 2, "Vila_S\xE3o_Jos\xE9");
    liga_teste::trocar_token(liga.times[1], 2, "\xC1vila");
    // The same word as the club's above, with another result: a player's capital accent is folded
    // to "Avila", while the club keeps its own. The cedilla of the next name stays, though its
    // \xE3 becomes a plain a.
    liga_teste::trocar_token(liga.jogadores[0], 2, "\xC1vila");
    liga_teste::trocar_token(liga.jogadores[1], 2, "Concei\xE7\xE3o");
    liga_teste::trocar_token(liga.goleiros[0], 2, "\xC9lio_S\xE1");
    // The literal is split because a hex escape takes in every hex digit that follows: the d and e
    // of "den" would become part of \xC9.
    liga_teste::trocar_token(liga.estadios[0], 2, "\xC9" "den_Ol\xEDmpico");
    liga_teste::trocar_token(liga.estadios[0], 3, "S\xE3o_Lu\xEDs");
    liga.player = "7 55 Jo\xE3o_\xC1vila 80";
    liga_teste::trocar_token(liga.times[2], 9, "cl_Red\xE9");
    liga.carregar();
    EXPECT_STREQ(lg.equipe[0].nome, "Vila Sao Jose");
    EXPECT_STREQ(lg.equipe[1].nome, "\xC1vila");
    EXPECT_STREQ(lg.jogador[0].nome, "Avila");
    EXPECT_STREQ(lg.jogador[1].nome,
                 "Concei\xE7"
                 "ao");
    EXPECT_STREQ(lg.goleiro[0].nome, "Elio Sa");
    EXPECT_STREQ(lg.estadio[0].nome,
                 "\xC9"
                 "den Olimpico");
    EXPECT_STREQ(lg.estadio[0].local, "Sao Luis");
    // Neither the manager's name nor a colour name is folded.
    EXPECT_STREQ(lg.player.nome, "Jo\xE3o_\xC1vila");
    EXPECT_STREQ(lg.equipe[2].cor1, "cl_Red\xE9");
    EXPECT_STREQ(pt.lados[0].goleiro[0].nome, "Elio Sa");  // squads copy the folded names
}

}  // namespace
}  // namespace jogo
