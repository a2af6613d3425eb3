// Broken league files are refused with the file, the record and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "estado_teste.h"
#include "core/partida.h"
#include "data/carregar.h"
#include "data/liga.h"
#include "liga_teste.h"

namespace jogo {
namespace {

// Damages one thing at a time in a league that is otherwise valid and checks the exact refusal the
// reader gives. Most cases are rows of a table: a function spoils a fresh liga_teste in memory,
// erro() loads it and returns the message, or an empty string when the league is accepted, and the
// test compares the whole text. Other tests cover files that are missing or unreadable, and the
// values just inside each limit, which must still load. SetUp resets the shared match pt; lg is
// shared between tests as well and is filled again by each load that succeeds.
class LeituraRecusas : public ::testing::Test {
protected:
    void SetUp() override { estado_inicial(pt); }
    liga_teste liga;
};

// The ground the other tests stand on: an untouched league gives no message, so whatever a broken
// one reports comes from the damage done to it. When this test fails, look at the small league
// first and not at the cases.
TEST_F(LeituraRecusas, TheSmallLeagueOfTheseTestsIsAccepted) {
    EXPECT_EQ(liga.erro(), "");
}

// Goes through all six files the reader needs, each in two states: removed, and replaced by a
// directory of the same name. The two fail at different steps, opening and reading, and each has
// its own message.
TEST_F(LeituraRecusas, AMissingOrUnreadableFileIsRefused) {
    const char* arquivos[] = {"times.txt", "jogadores.txt", "goleiros.txt", "estadios.txt", "player.txt", "lista.txt"};
    for (const char* nome : arquivos) {
        liga_teste l;
        // The files are written first and then one is taken away. The load below goes straight to
        // carregar_de(), since loading through the league object would write the missing file
        // back.
        l.gravar();
        std::string caminho = l.raiz + "/data/config/" + nome;
        std::filesystem::remove(caminho);
        try {
            carregar_de(pt, lg, l.raiz);
            // Records the failure without leaving the test, so the remaining files are still
            // tried.
            ADD_FAILURE() << nome << " missing was accepted";
        } catch (const erro_dados& e) {
            // The path carries the league's root because the reader was given that root. The
            // reason after "cannot be opened" is the system's own wording for the error.
            EXPECT_EQ(std::string(e.what()), caminho + ": cannot be opened: No such file or directory; "
                                                       "the default league installed with the program (share/partida/data beside "
                                                       "its games/) has every file, and `make data` in the project folder "
                                                       "makes the missing ones");
        }
        // A directory in its place opens but cannot be read.
        std::filesystem::create_directory(caminho);
        try {
            carregar_de(pt, lg, l.raiz);
            ADD_FAILURE() << nome << " as a directory was accepted";
        } catch (const erro_dados& e) {
            // There is no advice here about getting the default league back, as there is for a
            // missing file.
            EXPECT_EQ(std::string(e.what()), caminho + ": cannot be read: Is a directory");
        }
    }
}

// One row of a refusal table: what the case is, how to spoil the league, and the message that must
// come out.
struct caso_recusa {
    const char* descricao;
    // A plain function pointer, so the lambdas in the tables cannot capture anything. What a case
    // needs it must build from the league it is given.
    void (*estragar)(liga_teste&);
    // Compared whole, from the file's path to the last word. The path starts at data/config/,
    // without the root folder of the league.
    const char* mensagem;
};

// Messages count records and lines from 1 while the vectors count from 0, so jogadores[11] is
// record 12; places in a squad list, as in jogadorhome[3], count from 0. Cases that patch the
// fixture by offset rely on its head being "0 1 0 0 1 1 10 10": clubs at 0 and 2, formations at 4
// and 6, keeper counts at 8 and 10, outfield counts at 12 and 15. A change to that head moves them
// all.
const caso_recusa CASOS[] = {
    // Files that end early.
    {"799 players", [](liga_teste& l) { l.jogadores.pop_back(); },
     "data/config/jogadores.txt: record 800, field cod: the file ends before the record is complete"},
    {"last club without division", [](liga_teste& l) { l.times.back() = l.times.back().substr(0, l.times.back().rfind(' ')); },
     "data/config/times.txt: line 40, record 40 has 11 fields, 12 expected (is one missing?)"},
    {"119 keepers", [](liga_teste& l) { l.goleiros.pop_back(); },
     "data/config/goleiros.txt: record 120, field cod: the file ends before the record is complete"},
    {"37 stadiums", [](liga_teste& l) { l.estadios.pop_back(); },
     "data/config/estadios.txt: record 38, field cod: the file ends before the record is complete"},
    {"empty manager", [](liga_teste& l) { l.player = ""; },
     "data/config/player.txt: record 1, field codtime: the file ends before the record is complete"},
    {"fixture short of a code", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10 10 721 1 2 3"; },
     "data/config/lista.txt: record 1, field jogadorhome[3]: the file ends before the record is complete"},
    {"fixture short of a count", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10"; },
     "data/config/lista.txt: record 1, field num_jog_away: the file ends before the record is complete"},

    // A record a field short or long shifts every field after it: the line is named, not the
    // field that happened to be refused.
    {"club without abrev", [](liga_teste& l) { liga_teste::trocar_token(l.times[3], 3, ""); },
     "data/config/times.txt: line 4, record 4 has 11 fields, 12 expected (is one missing?)"},
    {"player short of a field", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[49], 5, ""); },
     "data/config/jogadores.txt: line 50, record 50 has 21 fields, 22 expected (is one missing?)"},
    {"keeper with a field too many", [](liga_teste& l) { l.goleiros[6] += " 7"; },
     "data/config/goleiros.txt: line 7, record 7 has 19 fields, 18 expected (is there one too many?)"},
    {"last stadium short of two fields", [](liga_teste& l) {
         // Removed from the end backwards: with token 4 taken out first, the price would slide
         // into its place and there would be no token 5 left to remove. Three of the five fields
         // remain.
         liga_teste::trocar_token(l.estadios.back(), 5, "");
         liga_teste::trocar_token(l.estadios.back(), 4, ""); },
     "data/config/estadios.txt: line 38, record 38 has 3 fields, 5 expected (are 2 missing?)"},
    {"manager short of a field", [](liga_teste& l) { liga_teste::trocar_token(l.player, 4, ""); },
     "data/config/player.txt: line 1, record 1 has 3 fields, 4 expected (is one missing?)"},
    {"blank lines are no records", [](liga_teste& l) { l.times[0] = "\n\n" + l.times[0]; liga_teste::trocar_token(l.times[1], 5, ""); },
     "data/config/times.txt: line 4, record 2 has 11 fields, 12 expected (is one missing?)"},
    // Records spread over lines or sharing one are the format's own: a fault after them is
    // named as it is, and a line short of a field after them by its record.
    {"a record spread over two lines before a fault", [](liga_teste& l) {
         // Turning the space before the first colour into a line break leaves record 2 as a line
         // of eight fields and one of four. Neither may be blamed, since together they make the
         // twelve; the fault to report is the stadium number in record 7.
         l.times[1].replace(l.times[1].find(" clRed"), 1, "\n");
         liga_teste::trocar_token(l.times[6], 6, "38"); },
     "data/config/times.txt: record 7, field home: 38 is out of range 0..37"},
    {"two records on a line before a short one", [](liga_teste& l) {
         l.times[1] += " " + l.times[2];
         l.times.erase(l.times.begin() + 2);
         liga_teste::trocar_token(l.times[4], 3, ""); },
     "data/config/times.txt: line 5, record 6 has 11 fields, 12 expected (is one missing?)"},

    // Tokens of the wrong kind.
    {"Latin-1 word for an int", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[11], 10, "r\xE1pido"); },
     "data/config/jogadores.txt: record 12, field velocidade: \"r\xC3\xA1pido\" is not an int"},
    {"word for an int", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[11], 10, "rapido"); },
     "data/config/jogadores.txt: record 12, field velocidade: \"rapido\" is not an int"},
    {"price for an int", [](liga_teste& l) { liga_teste::trocar_token(l.times[0], 5, "10.5"); },
     "data/config/times.txt: record 1, field dinheiro: \"10.5\" is not an int"},
    {"digits then letters for an int", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[11], 10, "12ab"); },
     "data/config/jogadores.txt: record 12, field velocidade: \"12ab\" is not an int"},
    {"sign alone", [](liga_teste& l) { liga_teste::trocar_token(l.goleiros[2], 18, "-"); },
     "data/config/goleiros.txt: record 3, field codtime: \"-\" is not an int"},
    {"int beyond 32 bits", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[0], 4, "99999999999"); },
     "data/config/estadios.txt: record 1, field capacidade: \"99999999999\" does not fit an int"},
    {"price with a comma", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "12,50"); },
     "data/config/estadios.txt: record 5, field preco: \"12,50\" is not a decimal number"},
    {"price with an exponent", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "1e3"); },
     "data/config/estadios.txt: record 5, field preco: \"1e3\" is not a decimal number"},
    {"price a lone point", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "."); },
     "data/config/estadios.txt: record 5, field preco: \".\" is not a decimal number"},
    {"price with two points", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "1.2.3"); },
     "data/config/estadios.txt: record 5, field preco: \"1.2.3\" is not a decimal number"},
    {"price in words", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "caro"); },
     "data/config/estadios.txt: record 5, field preco: \"caro\" is not a decimal number"},
    {"word for a fixture count", [](liga_teste& l) { l.lista.replace(0, 1, "x"); },
     "data/config/lista.txt: record 1, field cod_home: \"x\" is not an int"},

    // The fixture out of range.
    {"home club 40", [](liga_teste& l) { l.lista.replace(0, 1, "40"); },
     "data/config/lista.txt: record 1, field cod_home: 40 is out of range 0..39"},
    {"away club -1", [](liga_teste& l) { l.lista.replace(2, 1, "-1"); },
     "data/config/lista.txt: record 1, field cod_away: -1 is out of range 0..39"},
    {"home formation 6", [](liga_teste& l) { l.lista.replace(4, 1, "6"); },
     "data/config/lista.txt: record 1, field tat_home: 6 is out of range 0..5"},
    {"away formation -1", [](liga_teste& l) { l.lista.replace(6, 1, "-1"); },
     "data/config/lista.txt: record 1, field tat_away: -1 is out of range 0..5"},
    {"four home keepers", [](liga_teste& l) { l.lista.replace(8, 1, "4"); },
     "data/config/lista.txt: record 1, field num_gol_home: 4 is out of range 1..3"},
    {"away keepers -1", [](liga_teste& l) { l.lista.replace(10, 1, "-1"); },
     "data/config/lista.txt: record 1, field num_gol_away: -1 is out of range 1..3"},
    {"18 home players", [](liga_teste& l) { l.lista.replace(12, 2, "18"); },
     "data/config/lista.txt: record 1, field num_jog_home: 18 is out of range 10..17"},
    {"away players -1", [](liga_teste& l) { l.lista.replace(15, 2, "-1"); },
     "data/config/lista.txt: record 1, field num_jog_away: -1 is out of range 10..17"},
    {"no home side", [](liga_teste& l) { l.lista = "0 1 0 0 0 1 0 10 724 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field num_gol_home: 0 is out of range 1..3"},
    {"three away players", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10 3 721 1 2 3 4 5 6 7 8 9 10 724 21 22 23"; },
     "data/config/lista.txt: record 1, field num_jog_away: 3 is out of range 10..17"},
    {"keeper code 720", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10 10 720 1 2 3 4 5 6 7 8 9 10 724 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field goleirohome[0]: no keeper of the league has code 720"},
    {"keeper code 841", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10 10 721 1 2 3 4 5 6 7 8 9 10 841 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field goleiroaway[0]: no keeper of the league has code 841"},
    {"outfield code 0", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10 10 721 5 0 3 4 6 7 8 9 10 11 724 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field jogadorhome[1]: no player of the league has code 0"},
    {"outfield code 801", [](liga_teste& l) { l.lista = "0 1 0 0 1 1 10 10 721 1 2 3 4 5 6 7 8 9 10 724 801 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field jogadoraway[0]: no player of the league has code 801"},

    // Each squad is of its own club: a club's cod typed for its place would play one club's
    // squad under another's name and colours.
    {"home club's cod typed for its place", [](liga_teste& l) { l.lista.replace(0, 3, "1 2"); },
     "data/config/lista.txt: record 1, field goleirohome[0]: keeper 721 is not of Clube 1 (cod 2): a keeper of "
     "Clube 0 (cod 1) and an outfield player of Clube 36 (cod 37) have that code; the side's club is given by its "
     "place in the league, counted from 0, not by its cod"},
    {"an away player of another club", [](liga_teste& l) { l.lista.replace(l.lista.rfind("30"), 2, "41"); },
     "data/config/lista.txt: record 1, field jogadoraway[9]: player 41 (Jogador 41) plays for Clube 2 (cod 3), "
     "not for Clube 1 (cod 2)"},
    {"a starter of no club", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[4], 22, "77"); },
     "data/config/lista.txt: record 1, field jogadorhome[4]: player 5 (Jogador 5) plays for no club of the league "
     "(codtime 77), not for Clube 0 (cod 1)"},

    // One man cannot play twice: the second place is refused, naming the first.
    {"a home starter listed twice", [](liga_teste& l) {
         // Code 3 stands at places 2 and 6, counted from 0. The list still has ten codes, so only
         // the repetition can be refused.
         l.lista = "0 1 0 0 1 1 10 10\n721\n1 2 3 4 5 6 3 8 9 10\n724\n21 22 23 24 25 26 27 28 29 30\n"; },
     "data/config/lista.txt: record 1, field jogadorhome[6]: player 3 (Jogador 3) is listed at place 2 too; one man "
     "cannot play twice for a side"},
    {"an away substitute who also starts", [](liga_teste& l) {
         // Starters and bench share one list, the first ten being the starters. Code 21 opens it
         // and returns at place 11, so the search for repeats has to cover the bench too.
         l.lista = "0 1 0 0 1 1 10 12\n721\n1 2 3 4 5 6 7 8 9 10\n724\n21 22 23 24 25 26 27 28 29 30 31 21\n"; },
     "data/config/lista.txt: record 1, field jogadoraway[11]: player 21 (Jogador 21) is listed at place 0 too; one "
     "man cannot play twice for a side"},
    {"an away keeper listed twice", [](liga_teste& l) { l.lista = "0 1 0 0 1 3 10 10 721 1 2 3 4 5 6 7 8 9 10 724 725 724 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field goleiroaway[2]: keeper 724 (Goleiro 724) is listed at place 0 too; one "
     "man cannot play twice for a side"},
    {"a home keeper listed twice", [](liga_teste& l) {
         // The keeper count is raised to 2 to match the two codes; otherwise the second 721 would
         // be read as an outfield player and refused for another reason.
         l.lista = "0 1 0 0 2 1 10 10 721 721 1 2 3 4 5 6 7 8 9 10 724 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/lista.txt: record 1, field goleirohome[1]: keeper 721 (Goleiro 721) is listed at place 0 too; one "
     "man cannot play twice for a side"},

    // A ground cannot hold a negative crowd or charge a negative price.
    {"capacity -80000", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[2], 4, "-80000"); },
     "data/config/estadios.txt: record 3, field capacidade: -80000 is below 0"},
    {"capacity -1", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[37], 4, "-1"); },
     "data/config/estadios.txt: record 38, field capacidade: -1 is below 0"},
    {"price -2.25", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "-2.25"); },
     "data/config/estadios.txt: record 5, field preco: -2.25 is below 0"},
    {"price -.01", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[0], 5, "-.01"); },
     "data/config/estadios.txt: record 1, field preco: -0.01 is below 0"},

    // A division's clubs are told apart by the name shown.
    {"two clubs of one name", [](liga_teste& l) { liga_teste::trocar_token(l.times[16], 2, "Clube_3"); },
     "data/config/times.txt: record 17, field nome: \"Clube 3\" is also the name of record 4, in the same division (2)"},
    {"two names shown alike", [](liga_teste& l) {
         // The two names differ in the file and become equal only once the accent is folded, so
         // the comparison has to be made on the names as stored. The message quotes that folded
         // form.
         liga_teste::trocar_token(l.times[5], 2, "Uni\xE3o");
         liga_teste::trocar_token(l.times[9], 2, "Uniao"); },
     "data/config/times.txt: record 10, field nome: \"Uniao\" is also the name of record 6, in the same division (2)"},

    // A club's ground.
    {"home stadium 38", [](liga_teste& l) { liga_teste::trocar_token(l.times[6], 6, "38"); },
     "data/config/times.txt: record 7, field home: 38 is out of range 0..37"},
    {"home stadium -1", [](liga_teste& l) { liga_teste::trocar_token(l.times[39], 6, "-1"); },
     "data/config/times.txt: record 40, field home: -1 is out of range 0..37"},

    // Attributes the match steps depend on, for the players of the day's squads.
    {"starter at speed 400", [](liga_teste& l) {
         // 400 is the first speed refused. The default fixture does not list player 12, and
         // attributes are checked only for the day's squads, so the fixture is rewritten with 12
         // in the first home place.
         liga_teste::trocar_token(l.jogadores[11], 10, "400");
         l.lista = "0 1 0 0 1 1 10 10 721 12 2 3 4 5 6 7 8 9 10 724 21 22 23 24 25 26 27 28 29 30"; },
     "data/config/jogadores.txt: record 12, field velocidade: 400 is out of range 0..399"},
    {"negative speed", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[24], 10, "-1"); },
     "data/config/jogadores.txt: record 25, field velocidade: -1 is out of range 0..399"},
    {"away substitute at speed 1000", [](liga_teste& l) {
         // Player 40 is the last of twelve on the away side, which shows that the bench is held to
         // the same range as the starters.
         liga_teste::trocar_token(l.jogadores[39], 10, "1000");
         l.lista = "0 1 0 0 1 1 10 12 721 1 2 3 4 5 6 7 8 9 10 724 21 22 23 24 25 26 27 28 29 30 31 40"; },
     "data/config/jogadores.txt: record 40, field velocidade: 1000 is out of range 0..399"},
    {"line 3", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[2], 21, "3"); },
     "data/config/jogadores.txt: record 3, field posicao: 3 is out of range 0..2"},
    {"line -1", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[29], 21, "-1"); },
     "data/config/jogadores.txt: record 30, field posicao: -1 is out of range 0..2"},
};

// What a refusal quotes of a file reaches the terminal that shows it: escape sequences and
// control characters, C1's too (bytes 0x80..0x9F of a Latin-1 file), are shown escaped.
const caso_recusa TEXTOS_CITADOS[] = {
    {"an escape sequence for an int", [](liga_teste& l) { liga_teste::trocar_token(l.jogadores[11], 10, "\x1b[2J"); },
     "data/config/jogadores.txt: record 12, field velocidade: \"\\x1b[2J\" is not an int"},
    {"a C1 control in a Latin-1 file", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "\x9b" "2J\xE9"); },
     "data/config/estadios.txt: record 5, field preco: \"\\x9b2J\xC3\xA9\" is not a decimal number"},
    {"a C1 control in a UTF-8 file", [](liga_teste& l) { liga_teste::trocar_token(l.estadios[4], 5, "\xC2\x9b" "2J\xC3\xA9"); },
     "data/config/estadios.txt: record 5, field preco: \"\\x9b2J\xC3\xA9\" is not a decimal number"},
    {"two clubs of one name with a control in it", [](liga_teste& l) {
         // Both clubs get the same raw byte, so they still clash by name, and the message shows it
         // as \x9b in text. The literal is split because b and e are hex digits and would be taken
         // into the escape.
         liga_teste::trocar_token(l.times[3], 2, "Clu\x9b" "be");
         liga_teste::trocar_token(l.times[16], 2, "Clu\x9b" "be"); },
     "data/config/times.txt: record 17, field nome: \"Clu\\x9bbe\" is also the name of record 4, in the same "
     "division (2)"},
    {"a player's and clubs' names in the fixture's refusal", [](liga_teste& l) {
         // One refusal quotes a player's name and a club's name, so each has to be escaped where
         // it is put into the message. Player 41 belongs to the third club, and replacing the last
         // 30 of the fixture sends him to the wrong side.
         liga_teste::trocar_token(l.jogadores[40], 2, "Jo\x1b]0;x\x07");
         liga_teste::trocar_token(l.times[2], 2, "Clube\x85" "2");
         l.lista.replace(l.lista.rfind("30"), 2, "41"); },
     "data/config/lista.txt: record 1, field jogadoraway[9]: player 41 (Jo\\x1b]0;x\\x07) plays for Clube\\x852 "
     "(cod 3), not for Clube 1 (cod 2)"},
};

// Only control characters are escaped. Printable accents are shown as UTF-8 whichever encoding the
// file uses: the Latin-1 byte \xE9 and the UTF-8 pair \xC3\xA9 give the same quoted text.
TEST_F(LeituraRecusas, TheFilesOwnTextIsQuotedEscaped) {
    for (const caso_recusa& c : TEXTOS_CITADOS) {
        liga_teste l;
        c.estragar(l);
        EXPECT_EQ(l.erro(), c.mensagem) << c.descricao;
    }
}

// Clubs of different divisions never meet in a table: one name may serve both.
TEST_F(LeituraRecusas, AClubsNameMayRepeatInAnotherDivision) {
    liga_teste l;
    // Record 17 takes the name of record 4. With its division left at 2 this is the refused case
    // in the table above; moving it to division 1 is the only difference.
    liga_teste::trocar_token(l.times[16], 2, "Clube_3");
    liga_teste::trocar_token(l.times[16], 12, "1");
    EXPECT_EQ(l.erro(), "");
}

// Each row gets its own league, so the damage of one case never reaches the next. EXPECT lets the
// rest of the table run after a mismatch, and the row's description tells which case failed.
TEST_F(LeituraRecusas, EachBrokenFileGivesItsMessage) {
    for (const caso_recusa& c : CASOS) {
        liga_teste l;
        c.estragar(l);
        EXPECT_EQ(l.erro(), c.mensagem) << c.descricao;
    }
}

// One text field of one file, with the longest word it accepts.
struct caso_palavra {
    const char* arquivo;
    // Position in the record, counted from 1 as trocar_token counts it.
    int token;
    // The field's name as the refusal prints it.
    const char* campo;
    int cabe;  // characters the field holds
};

// The text fields of the five files that have any; the fixture holds only numbers. The limits go
// by field: 29 for a name, 49 for a stadium's place, 39 for a colour, 99 for an image path. A
// field that changes size needs its row changed too.
const caso_palavra PALAVRAS[] = {
    {"times.txt", 2, "nome", 29},       {"times.txt", 3, "abrev", 3},      {"times.txt", 7, "miniescudo", 99},
    {"times.txt", 8, "escudo", 99},     {"times.txt", 9, "cor1", 39},      {"times.txt", 10, "cor2", 39},
    {"times.txt", 11, "cor3", 39},      {"jogadores.txt", 2, "nome", 29},  {"goleiros.txt", 2, "nome", 29},
    {"goleiros.txt", 11, "altura", 9},  {"estadios.txt", 2, "nome", 29},   {"estadios.txt", 3, "local", 49},
    {"player.txt", 3, "nome", 29},
};

// Returns a reference into the league, so that an edit by the caller changes what is later
// written. The tables give their second record, which is why the message says record 2; the
// manager's file has a single record and is what any other file name falls through to.
std::string& registro_de(liga_teste& l, const std::string& arquivo) {
    if (arquivo == "times.txt") return l.times[1];
    if (arquivo == "jogadores.txt") return l.jogadores[1];
    if (arquivo == "goleiros.txt") return l.goleiros[1];
    if (arquivo == "estadios.txt") return l.estadios[1];
    return l.player;
}

// The word that just fits is kept whole; one character more is refused before
// anything is copied (the sanitizer run would catch a write past the buffer).
TEST_F(LeituraRecusas, AWordLongerThanItsFieldIsRefusedAndOneThatFitsIsKept) {
    for (const caso_palavra& c : PALAVRAS) {
        {
            // A colour made of 39 letters w is in no table of names, yet it passes here: an
            // unknown colour is only warned of, and erro() reports refusals.
            liga_teste l;
            std::string justa(c.cabe, 'w');
            liga_teste::trocar_token(registro_de(l, c.arquivo), c.token, justa);
            EXPECT_EQ(l.erro(), "") << c.arquivo << " " << c.campo;
        }
        liga_teste l;
        std::string longa(c.cabe + 1, 'w');
        liga_teste::trocar_token(registro_de(l, c.arquivo), c.token, longa);
        std::string registro = std::string(c.arquivo) == "player.txt" ? "1" : "2";
        // The message quotes 40 characters at most and puts the dots inside the quotes. A colour
        // one too long has exactly 40 and is shown whole, while a stadium's place of 51 minus 1
        // characters, that is 50, is cut to 40 and three dots.
        std::string citada = longa.size() > 40 ? "\"" + longa.substr(0, 40) + "...\"" : "\"" + longa + "\"";
        EXPECT_EQ(l.erro(), "data/config/" + std::string(c.arquivo) + ": record " + registro + ", field " + c.campo +
                                ": " + citada + " has " + std::to_string(c.cabe + 1) + " characters, more than the " +
                                std::to_string(c.cabe) + " the field holds");
    }
}

// Fills two fields to their last character and looks at the value stored, where the test before
// only looks for a refusal. The strength read after altura must still be 12, so the long word has
// not disturbed the next field.
TEST_F(LeituraRecusas, AWordThatFitsReachesItsFieldWhole) {
    liga_teste::trocar_token(liga.goleiros[1], 11, "123456789");
    liga_teste::trocar_token(liga.times[1], 3, "ABC");
    liga.carregar();
    EXPECT_STREQ(lg.goleiro[1].altura, "123456789");
    EXPECT_EQ(lg.goleiro[1].forca, 12);
    EXPECT_STREQ(lg.equipe[1].abrev, "ABC");
}

TEST_F(LeituraRecusas, OnlyThePlayersOfTheDaysSquadsMustBeFitToPlay) {
    liga_teste::trocar_token(liga.jogadores[499], 10, "400");
    liga_teste::trocar_token(liga.jogadores[500], 21, "7");
    liga_teste::trocar_token(liga.jogadores[11], 10, "399");
    liga_teste::trocar_token(liga.jogadores[12], 10, "0");
    liga_teste::trocar_token(liga.jogadores[13], 21, "0");
    liga_teste::trocar_token(liga.jogadores[14], 21, "2");
    liga.lista = "0 1 0 0 1 1 10 10 721 12 13 14 15 1 2 3 4 5 6 724 21 22 23 24 25 26 27 28 29 30";
    liga.carregar();
    // The unfit value is kept as read, neither corrected nor dropped.
    EXPECT_EQ(lg.jogador[499].velocidade, 400);
    EXPECT_EQ(pt.lados[0].jogador[0].velocidade, 399);
}

// A club may meet itself, so one man may stand on both sides: only a side lists him once.
TEST_F(LeituraRecusas, AManListedOnceForEachSideOfAClubPlayingItselfIsAccepted) {
    liga.lista = "0 0 0 0 1 1 10 10 721 1 2 3 4 5 6 7 8 9 10 721 1 2 3 4 5 6 7 8 9 10";
    EXPECT_EQ(liga.erro(), "");
}

TEST_F(LeituraRecusas, PricesAreDecimalsWithAPoint) {
    const struct {
        const char* escrito;
        // Digits may be missing on one side of the point, a sign may lead and extra zeros do no
        // harm. The row "-0.0" passes the check against negative prices because minus zero is not
        // less than zero.
        float valor;
    } PRECOS[] = {{"12", 12}, {"12.5", 12.5f}, {".5", 0.5f}, {"7.", 7}, {"0", 0}, {"-0.0", 0}, {"+3.5", 3.5f}, {"0010.0100", 10.01f}};
    for (const auto& p : PRECOS) {
        // The same token is replaced on every pass, so one league serves the whole list.
        liga_teste::trocar_token(liga.estadios[0], 5, p.escrito);
        liga.carregar();
        EXPECT_FLOAT_EQ(lg.estadio[0].preco, p.valor) << p.escrito;
    }
}

// Run from another folder, the message says where the program looked.
TEST_F(LeituraRecusas, AMissingFileUnderTheWorkingDirectorySaysWhereItLookedAndHowToGetItBack) {
    liga.gravar();
    std::filesystem::remove(liga.raiz + "/data/config/goleiros.txt");
    const std::filesystem::path antes = std::filesystem::current_path();
    // carregar() takes no root and looks for data/ under the working directory, so the test has to
    // move there to get this message.
    std::filesystem::current_path(liga.raiz);
    std::string mensagem;
    try {
        carregar(pt, lg);
    } catch (const erro_dados& e) {
        mensagem = e.what();
    }
    // The working directory belongs to the whole process. It is put back before the check so that
    // later tests which use relative paths find their files.
    std::filesystem::current_path(antes);
    // The path is relative this time, and the note in parentheses about the working directory
    // appears only for this way of loading; a load from a given root leaves it out.
    EXPECT_EQ(mensagem, "data/config/goleiros.txt: cannot be opened: No such file or directory (the program reads "
                        "data/ from its working directory, " + std::filesystem::path(liga.raiz).string() +
                        "); the default league installed with the program (share/partida/data beside its games/) has every "
                        "file, and `make data` in the project folder makes the missing ones");
}

TEST_F(LeituraRecusas, IntsTakeASign) {
    liga_teste::trocar_token(liga.times[0], 5, "+12");
    // The lowest value a 32-bit int can hold is accepted; 99999999999 in the table above does not
    // fit and is refused.
    liga_teste::trocar_token(liga.times[1], 5, "-2147483648");
    liga.carregar();
    EXPECT_EQ(lg.equipe[0].dinheiro, 12);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // before it would have a wider type.
    EXPECT_EQ(lg.equipe[1].dinheiro, -2147483647 - 1);
}

}  // namespace
}  // namespace jogo
