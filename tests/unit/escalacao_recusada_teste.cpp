// A squad is checked one way wherever it comes from: the day's fixture file and a squad a
// game hands the C interface are refused for the same bad squad at the same place, for the
// same reason.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "liga_teste.h"
#include "partida.h"

namespace jogo {
namespace {

// Each code brings its own leading space, so lists can be joined end to end: {724, 725} gives "
// 724 725", and an empty list adds nothing to the record.
std::string juntar_codigos(const std::vector<int>& codigos) {
    std::string s;
    for (const int c : codigos) s += " " + std::to_string(c);
    return s;
}

// The away side's squad refused through the C interface: "<field>: <reason>".
std::string pela_biblioteca(const liga_teste& liga, const std::vector<int>& goleiros, const std::vector<int>& jogadores) {
    liga.gravar();
    partida_liga* l = nullptr;
    partida_erro erro;
    partida_erro_iniciar(&erro);
    // This text cannot start with the field the test expects, so a league that fails to open fails
    // the case. The message is copied before the error that holds it is released.
    if (partida_liga_abrir(liga.raiz.c_str(), &l, &erro) != PARTIDA_OK) {
        const std::string m = erro.mensagem;
        partida_erro_liberar(&erro);
        return "the league was refused: " + m;
    }
    partida_escalacao e;
    partida_escalacao_iniciar(&e);
    // The counts are the real sizes, while the loops copy at most 3 keepers and 17 men. Four
    // keepers thus give num_goleiros 4 with three codes filled in, and the count itself has to be
    // refused.
    e.num_goleiros = static_cast<int>(goleiros.size());
    e.num_jogadores = static_cast<int>(jogadores.size());
    for (std::size_t i = 0; i < goleiros.size() && i < 3; ++i) e.goleiros[i] = goleiros[i];
    for (std::size_t i = 0; i < jogadores.size() && i < 17; ++i) e.jogadores[i] = jogadores[i];
    partida_confronto c;
    partida_confronto_iniciar(&c);
    c.mandante = 0;
    c.visitante = 1;
    // The confronto holds a pointer to e, which must therefore live until partida_jogar returns.
    // Just the away side gets a squad here.
    c.escalacao[1] = &e;
    partida_resultado r;
    partida_resultado_iniciar(&r);
    const int codigo = partida_jogar(l, &c, &r, &erro);
    // Any other outcome, a match played included, becomes "code N" and fails the field check in
    // the test.
    std::string m = codigo == PARTIDA_ERRO_ESCALACAO ? erro.mensagem : "code " + std::to_string(codigo);
    partida_resultado_liberar(&r);
    partida_erro_liberar(&erro);
    partida_liga_fechar(l);
    return m;
}

// Clubs 0 and 1 (cods 1 and 2) meet: club k has players k * 20 + 1..k * 20 + 20 and keepers
// 721 + 3k..723 + 3k. The away side's squad is spoiled.
TEST(EscalacaoRecusada, TheFixtureFileAndTheLibraryRefuseASquadAlike) {
    struct caso {
        const char* como;
        std::vector<int> goleiros, jogadores;
        const char* no_arquivo;    // the fixture file's field
        const char* na_biblioteca; // the C struct's
        const char* motivo;        // what the reason says, both ways
    };
    const std::vector<int> dez{21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    // Copies the ten valid men and replaces the one at place i. com(4, 23) repeats the 23 already
    // at place 2, and the later place is the one refused.
    const auto com = [&](int i, int cod) {
        std::vector<int> v = dez;
        v[static_cast<std::size_t>(i)] = cod;
        return v;
    };
    // The codes follow from the numbering above: 101 is in club (101 - 1) / 20 = 5, and 801 in
    // (801 - 721) / 3 = 26. The ranges overlap, so 730 is both a keeper of club 3 and a man of
    // club 36. Keeper 727 is club 2's, yet the four keepers are refused for their number: the
    // count is checked before the men.
    const caso casos[] = {
        {"no keeper", {}, dez, "num_gol_away", "num_goleiros", "0 is out of range 1..3"},
        {"four keepers", {724, 725, 726, 727}, dez, "num_gol_away", "num_goleiros", "4 is out of range 1..3"},
        {"nine men", {724}, {21, 22, 23, 24, 25, 26, 27, 28, 29}, "num_jog_away", "num_jogadores",
         "9 is out of range 10..17"},
        {"eighteen men", {724}, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38},
         "num_jog_away", "num_jogadores", "18 is out of range 10..17"},
        {"a man twice", {724}, com(4, 23), "jogadoraway[4]", "jogadores[4]",
         "player 23 (Jogador 23) is listed at place 2 too; one man cannot play twice for a side"},
        {"a keeper twice", {724, 725, 724}, dez, "goleiroaway[2]", "goleiros[2]",
         "keeper 724 (Goleiro 724) is listed at place 0 too; one man cannot play twice for a side"},
        {"another club's man", {724}, com(7, 101), "jogadoraway[7]", "jogadores[7]",
         "player 101 (Jogador 101) plays for Clube 5 (cod 6), not for Clube 1 (cod 2)"},
        {"the man of the club whose cod is the side's place", {724}, com(3, 5), "jogadoraway[3]", "jogadores[3]",
         "player 5 (Jogador 5) plays for Clube 0 (cod 1), not for Clube 1 (cod 2); the side's club is given by its "
         "place in the league, counted from 0, not by its cod"},
        {"another club's keeper", {801}, dez, "goleiroaway[0]", "goleiros[0]",
         "keeper 801 (Goleiro 801) plays for Clube 26 (cod 27), not for Clube 1 (cod 2)"},
        {"no such player", {724}, com(0, 100000), "jogadoraway[0]", "jogadores[0]",
         "no player of the league has code 100000"},
        {"no such keeper", {720}, dez, "goleiroaway[0]", "goleiros[0]", "no keeper of the league has code 720"},
        {"the lowest int", {724}, com(9, INT_MIN), "jogadoraway[9]", "jogadores[9]",
         "no player of the league has code -2147483648"},
        {"our keeper among the men", {725}, com(0, 724), "jogadoraway[0]", "jogadores[0]",
         "724 is the code of keeper Goleiro 724 of Clube 1 (cod 2), listed among the outfield players"},
        {"our man in goal", {25}, dez, "goleiroaway[0]", "goleiros[0]",
         "25 is the code of outfield player Jogador 25 of Clube 1 (cod 2), listed among the keepers"},
        {"a code two other clubs' men share", {730}, dez, "goleiroaway[0]", "goleiros[0]",
         "keeper 730 is not of Clube 1 (cod 2): a keeper of Clube 3 (cod 4) and an outfield player of Clube 36 "
         "(cod 37) have that code"},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.como);
        liga_teste liga;
        // The home side is sound, with keeper 721 and men 1 to 10, so the first fault found is the
        // away side's. The counts come first, keepers then men with home before away, and then
        // each side's codes, home's first.
        liga.lista = "0 1 0 0 1 " + std::to_string(k.goleiros.size()) + " 10 " + std::to_string(k.jogadores.size()) +
                     " 721 1 2 3 4 5 6 7 8 9 10" + juntar_codigos(k.goleiros) + juntar_codigos(k.jogadores) + "\n";
        const std::string arquivo = liga.erro();
        const std::string biblioteca = pela_biblioteca(liga, k.goleiros, k.jogadores);
        const std::string no_arquivo = std::string("data/config/lista.txt: record 1, field ") + k.no_arquivo + ": ";
        const std::string na_biblioteca = std::string("escalacao[1].") + k.na_biblioteca + ": ";
        // These stop the test at a wrong field, because the substr calls below throw when the text
        // is shorter than the prefix.
        ASSERT_EQ(arquivo.compare(0, no_arquivo.size(), no_arquivo), 0) << arquivo;
        ASSERT_EQ(biblioteca.compare(0, na_biblioteca.size(), na_biblioteca), 0) << biblioteca;
        const std::string motivo = arquivo.substr(no_arquivo.size());
        // Past the field names the two reasons must be equal to the last character. The table's
        // motivo is compared as a beginning, so a longer reason still passes.
        EXPECT_EQ(biblioteca.substr(na_biblioteca.size()), motivo);
        EXPECT_EQ(motivo.compare(0, std::string(k.motivo).size(), k.motivo), 0) << motivo;
    }
}

}  // namespace
}  // namespace jogo
