// The generated league files read back token by token: counts, codes, ranges, names, fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "gerador_apoio.h"
#include "liga.h"
#include "liga_nomes.h"

namespace jogo {
namespace {

// The range runs from de up to but not including ate. An empty range counts as no number, so ""
// and a lone "-" both fail, and the end is checked against the string before an iterator is made
// from it.
bool digitos(const std::string& s, size_t de, size_t ate) {
    return de < ate && ate <= s.size() &&
           std::all_of(s.begin() + de, s.begin() + ate, [](char c) { return c >= '0' && c <= '9'; });
}

// [-+]?[0-9]+
bool e_inteiro(const std::string& s) { return digitos(s, !s.empty() && (s[0] == '-' || s[0] == '+'), s.size()); }

// [0-9]+\.[0-9][0-9]: a price or a rating written with two decimals.
bool com_duas_casas(const std::string& s) {
    // In "1.25" the point is at 1 and the size is 4, which is 1 + 3. ".50" fails because nothing
    // stands before the point. A string with no point must drop out first, since npos + 3 would
    // wrap round.
    const size_t ponto = s.find('.');
    return ponto != std::string::npos && digitos(s, 0, ponto) && s.size() == ponto + 3 && digitos(s, ponto + 1, s.size());
}

// A table of the league read as its grammar says: so many tokens a record.
struct tabela {
    // Tokens lie flat, one record after another: with 12 fields a record, record 2 field 5 is
    // token 29. A place past the end throws from t.at, which fails the test instead of reading
    // stray memory.
    std::vector<std::string> t;
    size_t campos;
    const std::string& at(size_t registro, size_t campo) const { return t.at(registro * campos + campo); }
    // The expectation does not stop the call, so a bad token is reported with its place before
    // std::stoi sees it. A word then throws, while "1.25" would go on as 1 with the failure
    // already noted.
    int num(size_t registro, size_t campo) const {
        EXPECT_TRUE(e_inteiro(at(registro, campo))) << "record " << registro << " field " << campo;
        return std::stoi(at(registro, campo));
    }
};

// The record width is taken on trust here; only the first test compares the token count with it.
tabela ler(const char* arquivo, size_t campos) {
    return {ler_tokens(arvore_de_teste() / "data/config" / arquivo), campos};
}

struct forma_arquivo {
    const char* arquivo;
    size_t registros, campos;
    // Fields count from zero. Those listed here are merely skipped by the number check; prices and
    // ratings with decimals, such as field 4 of the stadiums, are checked in later tests.
    std::vector<size_t> palavras;  // fields that are words; the rest are ints (but the price)
};

TEST(GeradorLiga, EachFileHoldsExactlyItsRecordsAndEveryNumberIsANumber) {
    const forma_arquivo FORMAS[] = {
        {"times.txt", 40, 12, {1, 2, 6, 7, 8, 9, 10}},
        {"jogadores.txt", 800, 22, {1}},
        {"goleiros.txt", 120, 18, {1, 10}},
        {"estadios.txt", 38, 5, {1, 2, 4}},
        {"player.txt", 1, 4, {2}},
    };
    for (const auto& f : FORMAS) {
        SCOPED_TRACE(f.arquivo);
        const tabela t = ler(f.arquivo, f.campos);
        // One token too many or too few, as a blank inside a name would give, shifts every field
        // after it. The count is therefore settled before any field is looked at: 40 clubs of 12
        // fields make 480 tokens.
        ASSERT_EQ(t.t.size(), f.registros * f.campos);
        for (size_t r = 0; r < f.registros; ++r)
            for (size_t c = 0; c < f.campos; ++c) {
                const bool palavra = std::find(f.palavras.begin(), f.palavras.end(), c) != f.palavras.end();
                if (!palavra) {
                    EXPECT_TRUE(e_inteiro(t.at(r, c))) << "record " << r << " field " << c << ": " << t.at(r, c);
                }
            }
    }
}

TEST(GeradorLiga, CodesStandInCodeOrderSoLookupByIndexFindsThem) {
    const tabela jog = ler("jogadores.txt", 22), gol = ler("goleiros.txt", 18);
    for (int p = 0; p < 800; ++p) ASSERT_EQ(jog.num(p, 0), p + 1);
    // Goalkeeper codes run from 721 to 840 and outfield codes from 1 to 800, so 721 to 800 occur
    // in both tables. A code means something only together with its table, and its record is the
    // code less 721 or less 1.
    for (int p = 0; p < 120; ++p) ASSERT_EQ(gol.num(p, 0), p + 721);
}

TEST(GeradorLiga, RatingsAndIndicesLieInTheRangesTheMatchNeeds) {
    const tabela jog = ler("jogadores.txt", 22), times = ler("times.txt", 12), est = ler("estadios.txt", 5);
    // Keyed by the club code in field 21. An entry appears, with three zero counts, when a club's
    // first player is met, so a club without players shows up as a missing key.
    std::map<int, std::array<int, 3>> linhas_por_clube;
    for (int p = 0; p < 800; ++p) {
        EXPECT_GE(jog.num(p, 9), 1);
        EXPECT_LE(jog.num(p, 9), 99);
        const int linha = jog.num(p, 20);
        // Fatal, because the next line uses this value as an index into an array of three.
        ASSERT_TRUE(linha >= 0 && linha <= 2) << "player " << p + 1;
        linhas_por_clube[jog.num(p, 21)][linha]++;
    }
    // Every club can field formation 0's three defenders, four midfielders, three forwards.
    ASSERT_EQ(linhas_por_clube.size(), 40u);
    for (const auto& [clube, n] : linhas_por_clube) {
        EXPECT_GE(n[0], 3) << "club " << clube;
        EXPECT_GE(n[1], 4) << "club " << clube;
        EXPECT_GE(n[2], 3) << "club " << clube;
    }
    for (int c = 0; c < 40; ++c) {
        // The limit of 37 matches the 38 stadium records, counted from zero.
        EXPECT_TRUE(times.num(c, 5) >= 0 && times.num(c, 5) <= 37) << "club " << c;
    }
    // The starting values lie outside the expected range on either side, so the first record
    // replaces both.
    int menor = 1 << 30, maior = 0;
    for (int e = 0; e < 38; ++e) {
        menor = std::min(menor, est.num(e, 3));
        maior = std::max(maior, est.num(e, 3));
        EXPECT_TRUE(com_duas_casas(est.at(e, 4))) << est.at(e, 4);
    }
    EXPECT_LE(menor, 6000);
    // The largest must be exactly 80000, while the smallest need only be 6000 or less.
    EXPECT_EQ(maior, 80000);
}

TEST(GeradorLiga, WordsFitTheirFieldsAndEveryCrestIsInTheTree) {
    const tabela times = ler("times.txt", 12), jog = ler("jogadores.txt", 22), gol = ler("goleiros.txt", 18),
                 est = ler("estadios.txt", 5);
    std::set<std::string> abrevs;
    for (int c = 0; c < 40; ++c) {
        // size() counts bytes, and in Latin-1 a letter is one byte, so accents take no extra room.
        EXPECT_LE(times.at(c, 1).size(), 29u);
        EXPECT_EQ(times.at(c, 2).size(), 3u);
        abrevs.insert(times.at(c, 2));
        for (int campo : {6, 7}) {
            EXPECT_LE(times.at(c, campo).size(), 99u);
            // Crest paths are relative to the root of the test tree, not to data/config.
            EXPECT_TRUE(std::filesystem::exists(arvore_de_teste() / times.at(c, campo))) << times.at(c, campo);
        }
    }
    // A set drops repeats, so forty entries mean no two clubs share an abbreviation.
    EXPECT_EQ(abrevs.size(), 40u);
    for (int p = 0; p < 800; ++p) EXPECT_LE(jog.at(p, 1).size(), 29u);
    for (int p = 0; p < 120; ++p) {
        EXPECT_LE(gol.at(p, 1).size(), 29u);
        const std::string& v = gol.at(p, 10);  // 1.00 to 2.99
        // Two decimals in four characters leave one digit before the point, so the first character
        // alone bounds the value.
        EXPECT_TRUE(com_duas_casas(v) && v.size() == 4 && (v[0] == '1' || v[0] == '2')) << v;
    }
    for (int e = 0; e < 38; ++e) {
        EXPECT_LE(est.at(e, 1).size(), 29u);
        EXPECT_LE(est.at(e, 2).size(), 49u);
    }
}

TEST(GeradorLiga, NamesCarryEveryRowOfTheFoldingTable) {
    const tabela times = ler("times.txt", 12), jog = ler("jogadores.txt", 22), gol = ler("goleiros.txt", 18),
                 est = ler("estadios.txt", 5);
    // Only single bytes are searched for, so the names can be run together without separators.
    std::string clubes_e_estadios, pessoas;
    for (int c = 0; c < 40; ++c) clubes_e_estadios += times.at(c, 1);
    for (int e = 0; e < 38; ++e) clubes_e_estadios += est.at(e, 1) + est.at(e, 2);
    for (int p = 0; p < 800; ++p) pessoas += jog.at(p, 1);
    for (int p = 0; p < 120; ++p) pessoas += gol.at(p, 1);
    // Latin-1: á é Á É í ó â ê î ô ã, and the underscore that stands for a blank.
    const std::string COMUNS = "\xe1\xe9\xed\xf3\xe2\xea\xee\xf4\xe3_";
    for (char c : COMUNS) {
        // char may be signed, in which case \xe1 would print as -31; the mask makes it 225.
        EXPECT_NE(clubes_e_estadios.find(c), std::string::npos) << "club/stadium names lack byte " << int(c & 0xFF);
        EXPECT_NE(pessoas.find(c), std::string::npos) << "player names lack byte " << int(c & 0xFF);
    }
    // The two capitals are asked of people's names alone, not of clubs or stadiums.
    for (char c : std::string("\xc1\xc9")) EXPECT_NE(pessoas.find(c), std::string::npos) << int(c & 0xFF);
}

TEST(GeradorLiga, AllNineColoursOccurAndTwoClubsClash) {
    const tabela times = ler("times.txt", 12);
    const std::set<std::string> TABELA = {"clBlack", "clWhite",      "clBlue",  "clRed",   "clMaroon",
                                          "clSkyBlue", "clBackground", "clGreen", "clYellow"};
    std::set<std::string> usadas;
    std::map<std::pair<std::string, std::string>, int> pares;
    for (int c = 0; c < 40; ++c) {
        for (int campo : {8, 9, 10}) {
            EXPECT_TRUE(TABELA.count(times.at(c, campo))) << times.at(c, campo);
            usadas.insert(times.at(c, campo));
        }
        // The order within a pair counts: red with white and white with red are different keys.
        // Field 10 takes no part in a clash.
        pares[{times.at(c, 8), times.at(c, 9)}]++;
    }
    // Each colour was already found to be in the table; equality adds that none of the table's
    // nine goes unused.
    EXPECT_EQ(usadas, TABELA);
    bool choque = false;
    for (const auto& [par, n] : pares) choque = choque || n >= 2;
    EXPECT_TRUE(choque);
}

TEST(GeradorLiga, FixtureListsTwoClubsEachWithItsOwnSquadInFormationOrder) {
    const auto t = ler_tokens(arvore_de_teste() / "data/config/lista.txt");
    const tabela times = ler("times.txt", 12), jog = ler("jogadores.txt", 22), gol = ler("goleiros.txt", 18);
    // The first eight numbers are a header read by index below: two clubs, two zeros, two
    // goalkeeper counts and two outfield counts.
    ASSERT_GE(t.size(), 8u);
    for (const auto& w : t) ASSERT_TRUE(e_inteiro(w)) << w;
    std::vector<int> v;
    for (const auto& w : t) v.push_back(std::stoi(w));
    const int casa = v[0], fora = v[1];
    EXPECT_NE(casa, fora);
    // These are record indices from 0, not club codes; conferir turns them into codes through
    // field 0 of the clubs' table.
    ASSERT_TRUE(casa >= 0 && casa < 40 && fora >= 0 && fora < 40);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 0);
    const int gol_casa = v[4], gol_fora = v[5], linha_casa = v[6], linha_fora = v[7];
    for (int n : {gol_casa, gol_fora}) EXPECT_TRUE(n == 2 || n == 3) << n;
    for (int n : {linha_casa, linha_fora}) EXPECT_TRUE(n == 16 || n == 17) << n;
    // With 2 and 3 goalkeepers and 16 and 17 outfield players the list holds 8 + 38 = 46 numbers.
    // This also keeps the reads through i inside v.
    ASSERT_EQ(t.size(), 8u + gol_casa + gol_fora + linha_casa + linha_fora);

    // Shared by both calls of conferir: the second squad starts where the first ended, so the home
    // club must be checked first. A fatal assertion leaves only the lambda, and i then stays where
    // it was, so failures of the away club may merely follow from one at home.
    size_t i = 8;
    auto conferir = [&](int clube, int goleiros, int linhas) {
        SCOPED_TRACE("club " + std::to_string(clube));
        const int cod = times.num(clube, 0);
        // One set serves goalkeepers and outfield players together, so a code may appear once in a
        // squad's whole list.
        std::set<int> vistos;
        for (int k = 0; k < goleiros; ++k, ++i) {
            ASSERT_TRUE(v[i] >= 721 && v[i] <= 840);
            EXPECT_EQ(gol.num(v[i] - 721, 17), cod);
            EXPECT_TRUE(vistos.insert(v[i]).second);
        }
        // Lines of the first ten outfield players: three of 0, four of 1, three of 2. Those after
        // them are substitutes and may be of any line.
        const int FORMACAO[10] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2};
        for (int k = 0; k < linhas; ++k, ++i) {
            ASSERT_TRUE(v[i] >= 1 && v[i] <= 800);
            EXPECT_EQ(jog.num(v[i] - 1, 21), cod);
            if (k < 10) {
                EXPECT_EQ(jog.num(v[i] - 1, 20), FORMACAO[k]) << "starter " << k;
            }
            EXPECT_TRUE(vistos.insert(v[i]).second);
        }
    };
    conferir(casa, gol_casa, linha_casa);
    conferir(fora, gol_fora, linha_fora);
}

}  // namespace
}  // namespace jogo

namespace jogo {
namespace {

// What the match reads of an outfield player: speed on the ball, tackling and feint.
double media_em_jogo(const std::vector<jogadores>& js) {
    // Every player contributes three ratings, hence the divisor: one player with 60, 50 and 70
    // gives 180 / 3 = 60.
    double soma = 0;
    for (const jogadores& j : js) soma += j.velocidade + j.desarme + j.finta;
    return soma / (3.0 * static_cast<double>(js.size()));
}

TEST(GeradorLiga, StrongClubsHaveBetterPlayersAndTheFirstDivisionIsTheStronger) {
    const gerador::liga_gerada liga = gerador::montar_liga();
    std::vector<std::vector<jogadores>> por_clube(MAX_TIMES);
    // Club codes start at 1 and the vector at 0; at() throws for a code beyond the last club.
    for (const jogadores& j : liga.jogadores) por_clube.at(j.codtime - 1).push_back(j);
    std::vector<std::pair<int, double>> niveis;  // a club's level and its players' mean rating
    double divisao[2] = {0, 0};
    for (int k = 0; k < MAX_TIMES; ++k) {
        // Model, generated club and squad are matched by position alone: entry k of each must be
        // the club with code k + 1.
        niveis.push_back({gerador::CLUBES_MODELO[k].nivel, media_em_jogo(por_clube[k])});
        divisao[liga.clubes[k].divisao - 1] += gerador::CLUBES_MODELO[k].nivel;
    }
    // Each club is rated like its level: a club ten levels above another has better players.
    for (const auto& [n1, m1] : niveis)
        for (const auto& [n2, m2] : niveis)
            if (n1 >= n2 + 10) {
                // Levels 70 and 60 are compared, 69 and 60 are not, and a club never meets itself.
                EXPECT_GT(m1, m2) << "levels " << n1 << " and " << n2;
            }
    // These are sums, not means: 20 * 5 is five levels a club when a division holds twenty.
    EXPECT_GT(divisao[0], divisao[1] + 20 * 5) << "the first division is five levels a club above the second";
    // A few strong, some weak, in each division: the spread a season's table needs.
    for (int d = 0; d < 2; ++d) {
        std::vector<int> n;
        for (int k = 0; k < MAX_TIMES; ++k)
            if (liga.clubes[k].divisao == d + 1) n.push_back(gerador::CLUBES_MODELO[k].nivel);
        std::sort(n.begin(), n.end());
        SCOPED_TRACE("division " + std::to_string(d + 1));
        EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size()) << "no two clubs alike";
        // After the sort the middle entry stands for the typical club. The best must be twenty
        // levels above it and the worst twenty below, so a division spans at least forty.
        EXPECT_GE(n.back() - n[n.size() / 2], 20);
        EXPECT_GE(n[n.size() / 2] - n.front(), 20);
    }
}

TEST(GeradorLiga, RatingsKeepTheShapeOfEachLine) {
    // Over the whole league: defenders tackle, forwards are quick and tricky.
    double desarme[3] = {}, finta[3] = {}, velocidade[3] = {};
    int n[3] = {};
    // The loop binds directly to a member of the temporary league, which keeps the whole league
    // alive until the loop ends.
    for (const jogadores& j : gerador::montar_liga().jogadores) {
        desarme[j.posicao] += j.desarme;
        finta[j.posicao] += j.finta;
        velocidade[j.posicao] += j.velocidade;
        ++n[j.posicao];
        EXPECT_TRUE(j.desarme >= 1 && j.desarme <= 99 && j.finta >= 1 && j.finta <= 99) << j.cod;
    }
    // Sums become means here, so lines with different numbers of players can be compared.
    for (int l = 0; l < 3; ++l) desarme[l] /= n[l], finta[l] /= n[l], velocidade[l] /= n[l];
    EXPECT_GT(desarme[0], desarme[1] + 15);
    EXPECT_GT(desarme[0], desarme[2] + 15);
    EXPECT_GT(finta[2], finta[0] + 15);
    // Speed need only rise from line to line, without the margin of 15 asked of tackling and
    // feint.
    EXPECT_GT(velocidade[2], velocidade[1]);
    EXPECT_GT(velocidade[1], velocidade[0]);
}

}  // namespace
}  // namespace jogo
