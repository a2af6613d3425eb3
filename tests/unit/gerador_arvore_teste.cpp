// The generator as a whole: only missing files are made, runs repeat byte for byte,
// and the fixture tool either rewrites the day's match or changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "estado_teste.h"
#include "gerador_apoio.h"

namespace fs = std::filesystem;

namespace jogo {
namespace {

// One file's contents and its modification time. The time is kept beside the bytes because a file
// rewritten with the same contents would look untouched by its bytes alone.
struct retrato {
    std::string bytes;
    fs::file_time_type quando;
};

// Walks the tree and keys each file by its path relative to raiz, so that trees under different
// folders can be compared entry by entry. Directories are skipped, so an empty one goes unnoticed.
std::map<std::string, retrato> retratar(const fs::path& raiz) {
    std::map<std::string, retrato> m;
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        if (e.is_regular_file()) m[fs::relative(e.path(), raiz).string()] = {ler_bytes(e.path()), e.last_write_time()};
    return m;
}

class GeradorArvore : public ::testing::Test {
protected:
    void SetUp() override {
        allegro_sem_tela();
        raiz = pasta_temporaria("gerador_repetido");
    }
    // Takes away whatever a test added too, such as lista.txt.bak, which the refusal test expects
    // not to exist.
    void TearDown() override { fs::remove_all(raiz); }
    fs::path raiz;
};

TEST_F(GeradorArvore, FirstRunMakesTheWholeTreeAndReportsEachFileOnce) {
    const auto feitos = gerador::gerar_arvore(raiz.string());
    const std::set<std::string> unicos(feitos.begin(), feitos.end());
    // The set drops repeats, so equal sizes mean that no path was reported twice. Only then does
    // comparing the count with the files on disk, as the next check does, mean anything.
    EXPECT_EQ(unicos.size(), feitos.size());
    EXPECT_EQ(retratar(raiz).size(), feitos.size()) << "a file made but not reported, or a leftover";
    for (const char* f : {"data/config/times.txt", "data/config/lista.txt", "data/texturas/InGame/back2.bmp",
                          "data/texturas/InGame/jogador.bmp", "data/sons/InGame/torcida.wav"})
        EXPECT_TRUE(unicos.count(f)) << f;
}

TEST_F(GeradorArvore, SecondRunChangesNothing) {
    gerador::gerar_arvore(raiz.string());
    const auto antes = retratar(raiz);
    // The generator returns the paths it made, so an empty list says that it found every file in
    // place.
    EXPECT_TRUE(gerador::gerar_arvore(raiz.string()).empty());
    const auto depois = retratar(raiz);
    // The loop below walks only the names in antes. A file added by the second run would escape
    // it, and the equal sizes rule that out.
    ASSERT_EQ(antes.size(), depois.size());
    for (const auto& [nome, r] : antes) {
        ASSERT_TRUE(depois.count(nome)) << nome;
        EXPECT_EQ(depois.at(nome).bytes, r.bytes) << nome;
        EXPECT_EQ(depois.at(nome).quando, r.quando) << nome;
    }
}

TEST_F(GeradorArvore, HandEditedFileSurvivesAndOnlyDeletedFilesComeBack) {
    gerador::gerar_arvore(raiz.string());
    const fs::path times = raiz / "data/config/times.txt";
    const std::string editado = ler_bytes(times) + "\n";  // the user's own league
    // The unnamed stream is closed at the end of this statement, so the edit is on disk before the
    // generator runs again. Binary mode keeps the bytes exactly as they are compared later.
    std::ofstream(times, std::ios::binary) << editado;
    fs::remove(raiz / "data/texturas/InGame/back2.bmp");
    fs::remove(raiz / "data/sons/InGame/rede.wav");

    const auto feitos = gerador::gerar_arvore(raiz.string());
    // Vectors are compared in order, so this also fixes the order of the report: the picture
    // before the sound.
    EXPECT_EQ(feitos, (std::vector<std::string>{"data/texturas/InGame/back2.bmp", "data/sons/InGame/rede.wav"}));
    EXPECT_EQ(ler_bytes(times), editado);
}

// Compares names and bytes but not times, since the two trees are made at different moments.
TEST_F(GeradorArvore, TwoTreesMadeApartAreIdentical) {
    gerador::gerar_arvore(raiz.string());
    const auto a = retratar(raiz);
    const auto b = retratar(arvore_de_teste());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [nome, r] : a) {
        ASSERT_TRUE(b.count(nome)) << nome;
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message, which
        // then shows just the name.
        EXPECT_TRUE(b.at(nome).bytes == r.bytes) << nome << " differs between runs";
    }
}

// A club asked for that the league does not hold, or holds twice, is refused as the
// program's --mandante refuses it, with the candidates; a bad formation too. Status 2, a
// wrong command line, and nothing on disk changes.
TEST_F(GeradorArvore, BadFixtureClubsOrFormationsChangeNothingAndSayWhy) {
    gerador::gerar_arvore(raiz.string());
    const fs::path lista = raiz / "data/config/lista.txt";
    const std::string antes = ler_bytes(lista);
    // culpa is the start of the expected message, as much of it as the row cares about. The row
    // with 4 and ECI names one club in two ways, so the two must be compared after the lookup, not
    // as typed. The row with 4-4-2 shows that a formation is asked for by its number, not its
    // name.
    const struct {
        const char *home, *away, *formacao_home, *formacao_away, *culpa;
    } CASOS[] = {
        {"41", "1", "0", "0", "no club of the league answers to '41'; the clubs (code, abbreviation, name):\n"
                              "  1  ASA  Atlético Serra Azul\n"},
        {"0", "2", "0", "0", "no club of the league answers to '0'"},  // codes count from 1
        {"-1", "2", "0", "0", "no club of the league answers to '-1'"},
        {"4", "4x", "0", "0", "no club of the league answers to '4x'"},
        {"", "1", "0", "0", "no club of the league answers to ''"},
        {"estrela", "1", "0", "0", "more than one club answers to 'estrela' (code, abbreviation, name):\n"
                                   "  12  EDO  Estrela do Oeste\n  15  EDM  Estrela da Manhã\n"},
        {"4", "ECI", "0", "0", "the home and away clubs are both Esporte Clube Ipe"},
        {"4", "18", "6", "0", "bad home formation '6'"},
        {"4", "18", "0", "-1", "bad away formation '-1'"},
        {"4", "18", "4-4-2", "0", "bad home formation"},
        {"4", "18", "1", "", "bad away formation"},
    };
    for (const auto& c : CASOS) {
        SCOPED_TRACE(std::string(c.home) + " v " + c.away + ", formations " + c.formacao_home + " and " +
                     c.formacao_away);
        std::ostringstream saida, erros;
        EXPECT_EQ(gerador::trocar_partida(raiz.string(), c.home, c.away, c.formacao_home, c.formacao_away, saida, erros),
                  2);
        EXPECT_NE(erros.str().find("the fixture was not changed"), std::string::npos) << erros.str();
        // rfind with position 0 can match only at the very start, so this tests a prefix; anything
        // else gives npos.
        EXPECT_EQ(erros.str().rfind(std::string("gerar_dados --fixture: ") + c.culpa, 0), 0u) << erros.str();
        EXPECT_EQ(ler_bytes(lista), antes);
        // A refusal must come before the old list is copied, so not even the backup may appear.
        EXPECT_FALSE(fs::exists(raiz / "data/config/lista.txt.bak"));
    }
}

// A club is named as the program's --mandante names it: by its code (cod in times.txt),
// its abbreviation or its name, accents and case ignored. The file holds its place.
TEST_F(GeradorArvore, FixtureTakesAClubByCodeAbbreviationOrName) {
    gerador::gerar_arvore(raiz.string());
    const struct {
        const char *home, *away;
    } PEDIDOS[] = {{"4", "18"}, {"eci", "FLJ"}, {"Esporte Clube Ip\xC3\xAA", "ferroviaria lajeado"}, {"ECI", "lajeado"}};
    // Each pair names the same two clubs. Codes count from 1 and places from 0, so codes 4 and 18
    // are stored as 3 and 17. Part of a name, as in "lajeado", is enough when a single club
    // matches it.
    for (const auto& p : PEDIDOS) {
        SCOPED_TRACE(std::string(p.home) + " v " + p.away);
        std::ostringstream saida, erros;
        ASSERT_EQ(gerador::trocar_partida(raiz.string(), p.home, p.away, "0", "0", saida, erros), 0) << erros.str();
        EXPECT_EQ(erros.str(), "");
        const std::vector<int> v = ler_numeros(raiz / "data/config/lista.txt");
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[0], 3);
        EXPECT_EQ(v[1], 17);
    }
}

// A colour typo in the club file plays as black: the tool, which reads that file, says it.
TEST_F(GeradorArvore, FixtureSaysTheClubFilesWarnings) {
    gerador::gerar_arvore(raiz.string());
    const fs::path times = raiz / "data/config/times.txt";
    std::string texto = ler_bytes(times);
    // Replaces the first clGreen in the file, 7 characters long. Were the name absent, find would
    // give npos and replace would throw, so the test cannot pass on an unchanged file.
    texto.replace(texto.find("clGreen"), 7, "clGren");  // record 3's first colour
    std::ofstream(times, std::ios::binary) << texto;
    std::ostringstream saida, erros;
    // The typo is a warning, not a refusal: the status is still 0.
    ASSERT_EQ(gerador::trocar_partida(raiz.string(), "4", "18", "0", "0", saida, erros), 0) << erros.str();
    const std::string ditos = erros.str();
    EXPECT_EQ(ditos.rfind("gerar_dados --fixture: " + (raiz / "data/config/times.txt").string() +
                              ": record 3, field cor1: \"clGren\" is no colour name of the game",
                          0),
              0u)
        << ditos;
    // One line break in all, so the warning is given once and nothing follows it.
    EXPECT_EQ(std::count(ditos.begin(), ditos.end(), '\n'), 1) << ditos;
}

// What it says of the clubs is UTF-8, as every message, though the league is Latin-1.
TEST_F(GeradorArvore, FixtureNamesTheClubsInUtf8) {
    gerador::gerar_arvore(raiz.string());
    std::ostringstream saida, erros;
    ASSERT_EQ(gerador::trocar_partida(raiz.string(), "19", "33", "0", "0", saida, erros), 0) << erros.str();
    // C3 A7 is the UTF-8 form of a letter that Latin-1 holds in one byte. The literals are split
    // because a hex escape takes in every hex digit after it, and the "a" that follows would be
    // read as part of it.
    EXPECT_NE(saida.str().find(": Juventude Ara\xC3\xA7" "a (home, 3-4-3) against Cai\xC3\xA7" "ara Esporte Clube (away"),
              std::string::npos)
        << saida.str();
}

// The fixture carries the formations asked for, and each side's starters stand in
// their shape's lines by their playing line.
TEST_F(GeradorArvore, FixtureCarriesTheFormationsAndFieldsTheirLines) {
    gerador::gerar_arvore(raiz.string());
    std::ostringstream saida, erros;
    ASSERT_EQ(gerador::trocar_partida(raiz.string(), "4", "18", "4", "5", saida, erros), 0) << erros.str();
    EXPECT_NE(saida.str().find("(home, 5-3-2)"), std::string::npos) << saida.str();
    EXPECT_NE(saida.str().find("(away, 4-5-1)"), std::string::npos) << saida.str();
    const std::vector<int> v = ler_numeros(raiz / "data/config/lista.txt");
    const auto jog = ler_tokens(raiz / "data/config/jogadores.txt");
    // The list opens with eight numbers: the two clubs' places, the two formations, the two keeper
    // counts and the two outfield counts, home first in each pair. The players' codes follow.
    ASSERT_GE(v.size(), 8u);
    EXPECT_EQ(v[2], 4);
    EXPECT_EQ(v[3], 5);
    // Home's ten starters follow its keepers, away's its keepers after home's squad.
    const size_t home = 8 + v[4], away = 8 + v[4] + v[6] + v[5];
    // jogadores.txt is read as one flat run of tokens, 22 to a player, with codes from 1 and the
    // playing line at token 20. Code 3, for instance, has its line at 2 * 22 + 20 = 64.
    auto linha = [&](int cod) { return std::stoi(jog[(cod - 1) * 22 + 20]); };
    // 5-3-2 written out slot by slot: five defenders (0), three midfielders (1), two forwards (2).
    // The away row does the same for 4-5-1.
    const int esperado_home[10] = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2};
    const int esperado_away[10] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(linha(v[home + s]), esperado_home[s]) << "home slot " << s;
        EXPECT_EQ(linha(v[away + s]), esperado_away[s]) << "away slot " << s;
    }
}

TEST_F(GeradorArvore, FixtureKeepsTheOldListAndFieldsTheTwoClubsOwnPlayers) {
    gerador::gerar_arvore(raiz.string());
    const fs::path lista = raiz / "data/config/lista.txt";
    const std::string antes = ler_bytes(lista);
    std::ostringstream saida, erros;
    ASSERT_EQ(gerador::trocar_partida(raiz.string(), "4", "18", "0", "0", saida, erros), 0) << erros.str();
    EXPECT_EQ(ler_bytes(raiz / "data/config/lista.txt.bak"), antes);

    const std::vector<int> v = ler_numeros(lista);
    const auto times = ler_tokens(raiz / "data/config/times.txt");
    const auto jog = ler_tokens(raiz / "data/config/jogadores.txt");
    const auto gol = ler_tokens(raiz / "data/config/goleiros.txt");
    ASSERT_GE(v.size(), 8u);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 17);
    // The four counts must account for the whole rest of the list, which also keeps the index
    // below within v.
    ASSERT_EQ(v.size(), 8u + v[4] + v[5] + v[6] + v[7]);
    size_t i = 8;
    // i runs on through both clubs without a reset, following the file's order: home keepers, home
    // outfield players, then the same for away.
    for (const auto& [clube, goleiros, linhas] : {std::tuple{3, v[4], v[6]}, std::tuple{17, v[5], v[7]}}) {
        const std::string cod = times[clube * 12];
        // Keepers' codes start at 721 and their records have 18 tokens, the last being the club's
        // code. Code 722 is thus checked at token 1 * 18 + 17 = 35.
        for (int k = 0; k < goleiros; ++k, ++i) EXPECT_EQ(gol[(v[i] - 721) * 18 + 17], cod);
        for (int k = 0; k < linhas; ++k, ++i) EXPECT_EQ(jog[(v[i] - 1) * 22 + 21], cod);
    }

    // A second change keeps the first new fixture as the copy.
    const std::string primeira = ler_bytes(lista);
    ASSERT_EQ(gerador::trocar_partida(raiz.string(), "6", "7", "0", "0", saida, erros), 0) << erros.str();
    // The copy goes back one step only: the list from before the first change has been overwritten
    // by now.
    EXPECT_EQ(ler_bytes(raiz / "data/config/lista.txt.bak"), primeira);
}

}  // namespace
}  // namespace jogo
