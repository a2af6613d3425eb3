// The season's fixture list, its table and the projection line, without playing.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "temporada/calendario.h"
#include "temporada/projecao.h"
#include "temporada/tabela.h"
#include "temporada/temporada.h"

namespace jogo {
namespace {

TEST(Calendario, EveryPairMeetsTwiceOnceARoundTheSecondHalfSwapped) {
    for (int n : {2, 3, 4, 5, 6, 7, 20}) {
        SCOPED_TRACE("clubs: " + std::to_string(n));
        const std::vector<confronto> jogos = calendario(n);
        const int rodadas = 2 * (n % 2 ? n : n - 1);
        ASSERT_EQ(jogos.size(), static_cast<std::size_t>(n * (n - 1)));

        // Every ordered pair once: each pair twice, home and away swapped.
        std::set<std::pair<int, int>> pares;
        for (const confronto& j : jogos) {
            ASSERT_NE(j.mandante, j.visitante);
            ASSERT_TRUE(j.mandante >= 0 && j.mandante < n && j.visitante >= 0 && j.visitante < n);
            EXPECT_TRUE(pares.insert({j.mandante, j.visitante}).second) << j.mandante << " v " << j.visitante;
        }

        // Rounds in order, nobody twice in one, everybody in each (but the one resting).
        std::map<int, std::set<int>> em_campo;
        int anterior = 1;
        for (const confronto& j : jogos) {
            EXPECT_GE(j.rodada, anterior);
            anterior = j.rodada;
            EXPECT_TRUE(em_campo[j.rodada].insert(j.mandante).second) << "round " << j.rodada;
            EXPECT_TRUE(em_campo[j.rodada].insert(j.visitante).second) << "round " << j.rodada;
        }
        EXPECT_EQ(static_cast<int>(em_campo.size()), rodadas);
        for (const auto& [rodada, clubes] : em_campo) EXPECT_EQ(clubes.size(), static_cast<std::size_t>(n - n % 2));

        // The second half is the first with home and away swapped, round for round.
        const std::size_t turno = jogos.size() / 2;
        for (std::size_t i = 0; i < turno; ++i) {
            EXPECT_EQ(jogos[turno + i].rodada, jogos[i].rodada + rodadas / 2);
            EXPECT_EQ(jogos[turno + i].mandante, jogos[i].visitante);
            EXPECT_EQ(jogos[turno + i].visitante, jogos[i].mandante);
        }

        // Venues: about half at home in each half, and no long run at one venue.
        for (int c = 0; c < n; ++c) {
            std::string sequencia;
            int em_casa_no_turno = 0;
            for (std::size_t i = 0; i < jogos.size(); ++i) {
                if (jogos[i].mandante == c) {
                    sequencia += 'H';
                    em_casa_no_turno += i < turno;
                }
                if (jogos[i].visitante == c) sequencia += 'A';
            }
            EXPECT_LE(std::abs(2 * em_casa_no_turno - (n - 1)), 2) << "club " << c << ": " << sequencia;
            EXPECT_EQ(sequencia.find(n % 2 ? "HHHHH" : "HHHH"), std::string::npos) << "club " << c << ": " << sequencia;
            EXPECT_EQ(sequencia.find(n % 2 ? "AAAAA" : "AAAA"), std::string::npos) << "club " << c << ": " << sequencia;
        }
    }
    EXPECT_TRUE(calendario(1).empty());
}

TEST(Calendario, MatchSeedsAreDistinctAndFixed) {
    std::set<std::uint32_t> vistas;
    for (std::uint32_t s : {0u, 1u, 2u, 4294967295u})
        for (int i = 0; i < 380; ++i) vistas.insert(semente_da_partida(s, i));
    EXPECT_EQ(vistas.size(), 4u * 380u);
    EXPECT_EQ(semente_da_partida(7, 3), semente_da_partida(7, 3));
    EXPECT_NE(semente_da_partida(7, 3), semente_da_partida(8, 3));
}

// Four clubs, one round robin's six matches with hand-picked scores. Their codes are
// not their places in the division.
struct tabela_conhecida {
    std::vector<clube_tabela> clubes{{40, "Dragões"}, {21, "Bravos"}, {7, "Atlético"}, {13, "Cometas"}};
    std::vector<confronto> jogos{{1, 0, 1}, {1, 2, 3}, {2, 1, 2}, {2, 3, 0}, {3, 0, 2}, {3, 1, 3}};
    std::vector<placar> placares{{2, 0}, {1, 1}, {3, 1}, {0, 0}, {0, 2}, {1, 1}};
};

TEST(Classificacao, PointsThenGoalDifferenceThenGoalsThenNameOrderTheTable) {
    tabela_conhecida c;
    const std::vector<linha_tabela> t = classificar(c.clubes, c.jogos, c.placares);
    ASSERT_EQ(t.size(), 4u);
    // Dragões 2-0 Bravos, 0-0 Cometas, 0-2 Atlético: 4 points, 2-2.
    // Bravos 0-2, 3-1 Atlético, 1-1 Cometas: 4 points, 4-4.
    // Atlético 1-1 Cometas, 1-3, 2-0: 4 points, 4-4.  Cometas 1-1, 0-0, 1-1: 3 points.
    // Dragões, Bravos and Atlético tie on points and difference; Bravos and Atlético
    // also on goals scored, so the name puts Atlético first.
    const clube_tabela ordem[] = {{7, "Atlético"}, {21, "Bravos"}, {40, "Dragões"}, {13, "Cometas"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t[i].nome, ordem[i].nome);
        EXPECT_EQ(t[i].cod, ordem[i].cod);
        EXPECT_EQ(t[i].posicao, i + 1);
    }
    int jogos = 0, pro = 0, contra = 0;
    for (const linha_tabela& l : t) {
        EXPECT_EQ(l.jogos, l.vitorias + l.empates + l.derrotas);
        EXPECT_EQ(l.pontos, 3 * l.vitorias + l.empates);
        EXPECT_EQ(l.saldo, l.gols_pro - l.gols_contra);
        jogos += l.jogos;
        pro += l.gols_pro;
        contra += l.gols_contra;
    }
    EXPECT_EQ(jogos, 12);
    EXPECT_EQ(pro, contra);
    EXPECT_EQ(t[3].pontos, 3);
    EXPECT_EQ(t[3].empates, 3);

    // Points come before difference, difference before goals scored.
    c.placares[4] = {0, 1};  // Atlético wins by one: Dragões 4 points 2-1, Atlético 4 points 3-4
    const std::vector<linha_tabela> u = classificar(c.clubes, c.jogos, c.placares);
    EXPECT_EQ(u[0].nome, "Dragões");
    c.placares[3] = {5, 0};  // Cometas 5-0 Dragões: Cometas first on points
    EXPECT_EQ(classificar(c.clubes, c.jogos, c.placares)[0].nome, "Cometas");

    // Each club by its code and its name as the league spells it, as the result line has them.
    EXPECT_EQ(tabela_json(t).rfind("{\"tabela\":[{\"posicao\":1,\"cod\":7,\"nome\":\"Atlético\",\"jogos\":3,"
                                   "\"vitorias\":1,\"empates\":1,\"derrotas\":1,\"gols_pro\":4,\"gols_contra\":4,"
                                   "\"saldo\":0,\"pontos\":4},{\"posicao\":2,\"cod\":21,\"nome\":\"Bravos\"",
                                   0),
              0u)
        << tabela_json(t);
    // As people read it: a goal difference of nought without a sign.
    EXPECT_NE(tabela_texto(t).find("  1  Atlético   3   1   1   1    4    4    0    4\n"), std::string::npos)
        << tabela_texto(t);
}

// The same table for seasons of seeds primeira, primeira + 1, ...
projecao projecao_de_tabela(const std::vector<linha_tabela>& t, int temporadas, std::uint32_t primeira = 0) {
    projecao p;
    p.divisao = 3;
    for (int i = 0; i < temporadas; ++i) somar_temporada(p, t, primeira + i);
    return p;
}

TEST(Projecao, ALineReadBackAddsUpAndDamagedOnesAreRefused) {
    tabela_conhecida c;
    const std::vector<linha_tabela> t = classificar(c.clubes, c.jogos, c.placares);
    const projecao p2 = projecao_de_tabela(t, 2);
    const std::string linha = projecao_json(p2);
    EXPECT_EQ(linha.rfind("{\"projecao\":{\"divisao\":3,\"temporadas\":2,\"sementes\":[[0,1]],\"clubes\":[{\"cod\":7,"
                          "\"nome\":\"Atlético\",\"titulos\":2,\"quatro_primeiros\":2,\"quatro_ultimos\":2,\"soma_pontos\":8,"
                          "\"soma_posicoes\":2,\"parte_titulos\":1.0000",
                          0),
              0u)
        << linha;

    EXPECT_EQ(projecao_texto(p2).rfind("2 seasons of division 3 (seeds 0-1)\n", 0), 0u) << projecao_texto(p2);
    EXPECT_EQ(projecao_texto(projecao_de_tabela(t, 1, 9)).rfind("1 season of division 3 (seed 9)\n", 0), 0u);

    // Read back and added: the same as the seasons counted together.
    projecao soma = ler_projecao(linha);
    EXPECT_EQ(projecao_json(soma), linha);
    somar(soma, ler_projecao(projecao_json(projecao_de_tabela(t, 1, 2))));
    EXPECT_EQ(projecao_json(soma), projecao_json(projecao_de_tabela(t, 3)));

    // Escapes, key order and white space are the reader's business, not the writer's.
    const projecao escapada = ler_projecao(
        " { \"projecao\" : { \"clubes\" : [ {\"soma_posicoes\":1,\"nome\":\"Drag\\u00f5es \\\"B\\\"\",\"titulos\":1,"
        "\"quatro_primeiros\":1,\"quatro_ultimos\":1,\"cod\":40,\"soma_pontos\":4}, {\"cod\":13,\"nome\":\"C\",\"titulos\":0,"
        "\"quatro_primeiros\":1,\"quatro_ultimos\":1,\"soma_pontos\":1,\"soma_posicoes\":2} ], \"temporadas\":1, "
        "\"divisao\":2, \"sementes\": [ [ 7 , 7 ] ] } } ");
    ASSERT_EQ(escapada.clubes.size(), 2u);
    EXPECT_EQ(escapada.clubes[0].nome, "Dragões \"B\"");
    EXPECT_EQ(escapada.clubes[0].cod, 40);
    EXPECT_EQ(escapada.divisao, 2);

    // What a damaged or foreign line gets.
    const std::pair<std::string, std::string> recusas[] = {
        {"", "not JSON: missing value"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":2,\"clubes\":[", "not JSON: missing value"},
        {"{\"tabela\":[]}", "not a projection line"},
        {linha + "x", "not JSON: text after the value"},
        {std::string(100000, '['), "not JSON: nested too deeply"},
        {"{\"projecao\":{\"divisao\":3,\"clubes\":[{}]}}", "has no \"temporadas\""},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":0,\"clubes\":[]}}", "\"temporadas\" must be a whole number"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1.5,\"clubes\":[]}}", "\"temporadas\" must be a whole number"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"cod\":1,\"nome\":7}]}}",
         "\"nome\" is not a string"},
        // A club is joined by its code: one without it, or with a code no club has, or
        // the same code twice, is refused.
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"nome\":\"a\"}]}}",
         "club 1 of the projection has no \"cod\""},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"cod\":-1,\"nome\":\"a\"}]}}",
         "\"cod\" must be a whole number from 0, not -1"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"cod\":2147483648,"
         "\"nome\":\"a\"}]}}",
         "\"cod\" is too large"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"cod\":5,\"nome\":\"a\",\"titulos\":1,"
         "\"quatro_primeiros\":1,\"quatro_ultimos\":1,\"soma_pontos\":3,\"soma_posicoes\":1},{\"cod\":5,\"nome\":\"b\","
         "\"titulos\":0,\"quatro_primeiros\":1,\"quatro_ultimos\":1,\"soma_pontos\":0,\"soma_posicoes\":2}]}}",
         "the projection names club 5 twice"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"cod\":1,\"nome\":\"a\",\"titulos\":2,"
         "\"quatro_primeiros\":2,\"quatro_ultimos\":0,\"soma_pontos\":1,\"soma_posicoes\":1},{\"cod\":2,\"nome\":\"b\","
         "\"titulos\":0,\"quatro_primeiros\":0,\"quatro_ultimos\":0,\"soma_pontos\":1,\"soma_posicoes\":2}]}}",
         "club 1 (\"a\") has counts 1 seasons of 2 clubs cannot give"},
        {"{\"projecao\":{\"divisao\":3,\"temporadas\":1,\"sementes\":[[0,0]],\"clubes\":[{\"cod\":1,\"nome\":\"\\ud800\"}]}}",
         "not JSON: high surrogate alone"},
    };
    for (const auto& [texto, motivo] : recusas) {
        try {
            ler_projecao(texto);
            ADD_FAILURE() << "read: " << texto;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(motivo), std::string::npos) << texto << "\n -> " << e.what();
        }
    }

    // Projections of another division or other clubs do not add up: clubs are joined by
    // their codes, and a code under another name is another club.
    const auto recusada = [&](const projecao& outra, const std::string& motivo) {
        projecao antes = soma;
        try {
            somar(antes, outra);
            ADD_FAILURE() << "added: " << motivo;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(motivo), std::string::npos) << e.what();
        }
    };
    projecao outra = projecao_de_tabela(t, 1, 9);
    outra.divisao = 4;
    recusada(outra, "division 4, where the lines before have division 3");
    outra = projecao_de_tabela(t, 1, 9);
    outra.clubes[1].nome = "Estrela";
    recusada(outra, "club 21 (\"Estrela\"), where the lines before name club 21 \"Bravos\"");
    outra = projecao_de_tabela(t, 1, 9);
    outra.clubes[1].cod = 99;
    recusada(outra, "club 99 (\"Bravos\"), not among the clubs of the lines before");
    outra = projecao_de_tabela(t, 1, 9);
    outra.clubes.pop_back();
    recusada(outra, "3 clubs, where the lines before have 4");
    // The same clubs in another order add up club by club.
    outra = projecao_de_tabela(t, 1, 9);
    std::swap(outra.clubes[0], outra.clubes[3]);
    projecao junta = ler_projecao(linha);
    somar(junta, outra);
    projecao duas = ler_projecao(linha);
    somar(duas, projecao_de_tabela(t, 1, 9));
    EXPECT_EQ(projecao_json(junta), projecao_json(duas));
}

// Counts that no run of whole seasons gives, in one line or summed from two, are refused
// with what does not add up; a sum too big for a count never wraps round.
TEST(Projecao, CountsNoRunOfSeasonsGivesAreRefused) {
    tabela_conhecida c;
    const projecao p2 = projecao_de_tabela(classificar(c.clubes, c.jogos, c.placares), 2);
    struct caso {
        const char* o_que;
        void (*mudar)(projecao&);
        const char* motivo;
    };
    const caso casos[] = {
        {"every club first in both seasons",
         [](projecao& p) {
             for (projecao_clube& k : p.clubes) k.titulos = k.quatro_primeiros = 2;
         },
         "the titles add up to 8, where 2 seasons of 4 clubs give 2"},
        {"10^18 points in 2 seasons", [](projecao& p) { p.clubes[0].soma_pontos = 1000000000000000000; },
         "cannot give"},
        {"positions that do not add up", [](projecao& p) { ++p.clubes[0].soma_posicoes; },
         "the positions add up to 21, where 2 seasons of 4 clubs give 20"},
        {"a top four of three", [](projecao& p) { --p.clubes[3].quatro_primeiros; }, "the top-four places add up to 7"},
        {"more seasons than seeds", [](projecao& p) { p.temporadas = 4611686018427387904; },
         "\"sementes\" names 2 seasons, where \"temporadas\" is 4611686018427387904"},
        {"fewer seasons than seeds", [](projecao& p) { p.sementes = {{0, 1}, {5, 5}}; },
         "\"sementes\" names 3 seasons, where \"temporadas\" is 2"},
        {"a seed counted twice in a line", [](projecao& p) { p.sementes = {{4, 4}, {4, 4}}; },
         "\"sementes\" names seed 4 twice"},
        {"a range ending before it begins", [](projecao& p) { p.sementes = {{5, 4}}; },
         "range 1 of \"sementes\" ends before it begins"},
    };
    for (const caso& k : casos) {
        projecao p = p2;
        k.mudar(p);
        try {
            ler_projecao(projecao_json(p));
            ADD_FAILURE() << k.o_que << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(k.motivo), std::string::npos) << k.o_que << ": " << e.what();
        }
    }

    // 2^60 seasons of two clubs, one winning everything: counts that fit, whose double does
    // not. (No line carries them: its seeds would name at most 2^32 seasons.)
    const long long k = 1LL << 60;
    projecao grande;
    grande.divisao = 1;
    grande.temporadas = k;
    grande.clubes = {{1, "A", k, k, k, 6 * k, k}, {2, "B", 0, k, k, 0, 2 * k}};
    projecao soma = grande;
    try {
        somar(soma, grande);
        ADD_FAILURE() << "the sum was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the points of club 1 (\"A\") add up to more than a count can hold");
    }
    EXPECT_EQ(soma.temporadas, k);  // left as it was
}

std::pair<int, std::string> juntar_texto(const std::string& entrada, std::string& erros) {
    std::FILE* in = entrada.empty() ? std::tmpfile() : fmemopen(const_cast<char*>(entrada.data()), entrada.size(), "r");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = juntar_projecoes(in, out, err);
    auto ler = [](std::FILE* f) {
        std::string s;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::fclose(f);
        return s;
    };
    std::fclose(in);
    erros = ler(err);
    return {status, ler(out)};
}

TEST(Projecao, JoiningAddsTheLinesUpAndNamesTheOneRefused) {
    tabela_conhecida c;
    const std::vector<linha_tabela> t = classificar(c.clubes, c.jogos, c.placares);
    const std::string uma = projecao_json(projecao_de_tabela(t, 1)), duas = projecao_json(projecao_de_tabela(t, 2, 1));
    std::string erros;
    // Tables and blank lines among the projections, the last line without its break.
    auto r = juntar_texto(tabela_json(t) + "\n" + uma + "\n\n" + tabela_json(t) + "\n" + duas, erros);
    EXPECT_EQ(r.first, 0) << erros;
    EXPECT_EQ(r.second, projecao_json(projecao_de_tabela(t, 3)) + "\n");

    r = juntar_texto(uma + "\n" + uma.substr(0, 40) + "\n" + uma + "\n", erros);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.second, "");
    EXPECT_EQ(erros.rfind("partida --juntar: line 2 of the input: ", 0), 0u) << erros;

    // A season is named by its seed: the same file fed twice, or runs whose seeds overlap,
    // would count seasons twice.
    r = juntar_texto(duas + "\n" + uma + "\n" + duas + "\n", erros);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(erros, "partida --juntar: line 3 of the input: seeds 1-2, counted by the lines before too: the same "
                     "seasons would count twice\n");
    r = juntar_texto(projecao_json(projecao_de_tabela(t, 3, 2)) + "\n" + duas + "\n", erros);
    EXPECT_EQ(r.first, 1);
    EXPECT_NE(erros.find("line 2 of the input: seed 2, counted by"), std::string::npos) << erros;

    // Seeds wrap round after the last: 4294967295, 0 and 1 are three seasons apart.
    const projecao volta = projecao_de_tabela(t, 3, 4294967295u);
    EXPECT_EQ(projecao_json(volta).rfind("{\"projecao\":{\"divisao\":3,\"temporadas\":3,\"sementes\":[[0,1],[4294967295,4294967295]],", 0), 0u);
    EXPECT_EQ(projecao_texto(volta).rfind("3 seasons of division 3 (seeds 0-1, seed 4294967295)\n", 0), 0u);
    r = juntar_texto(projecao_json(volta) + "\n" + projecao_json(projecao_de_tabela(t, 2, 2)) + "\n", erros);
    EXPECT_EQ(r.first, 0) << erros;
    EXPECT_NE(r.second.find("\"sementes\":[[0,3],[4294967295,4294967295]]"), std::string::npos) << r.second;

    r = juntar_texto("", erros);
    EXPECT_EQ(r.first, 1);
    EXPECT_NE(erros.find("no projection line"), std::string::npos) << erros;

    // A line far longer than any projection's is refused as it is read, not held whole.
    r = juntar_texto(uma + "\n" + std::string(10'000'000, ' ') + uma + "\n", erros);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(erros, "partida --juntar: line 2 of the input is longer than 262144 bytes, far beyond a projection's\n");
}

}  // namespace
}  // namespace jogo
