// libpartida through its C header alone, linked as a game links it (the shared library):
// a league opened or refused with the reason as a value, its clubs listed and found, a
// match and a season giving the program's own lines byte for byte, and matches on two
// threads at once each giving its own line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "partida.h"

namespace {

// The tests' league: the working directory, as for every test of the program.
const char* const PASTA = ".";

// What the program prints for `argumentos`, run in the tests' league.
std::string saida_do_programa(const std::string& argumentos) {
    const std::string comando = std::string(PARTIDA_PROGRAMA) + " " + argumentos + " 2>/dev/null";
    FILE* f = popen(comando.c_str(), "r");
    if (!f) return "";
    std::string s;
    char b[65536];
    for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) s.append(b, n);
    pclose(f);
    return s;
}

struct liga_aberta {
    partida_liga* liga = nullptr;
    liga_aberta() {
        partida_erro erro{};
        EXPECT_EQ(partida_liga_abrir(PASTA, &liga, &erro), PARTIDA_OK) << erro.mensagem;
    }
    ~liga_aberta() { partida_liga_fechar(liga); }
};

int clube(partida_liga* liga, const char* pedido) {
    int i = -1;
    partida_erro erro{};
    EXPECT_EQ(partida_liga_achar_clube(liga, pedido, &i, &erro), PARTIDA_OK) << erro.mensagem;
    return i;
}

std::string jogar(partida_liga* liga, int casa, int fora, int f_casa, int f_fora, uint32_t semente) {
    partida_confronto c{casa, fora, {f_casa, f_fora}, semente};
    partida_resultado r{};
    partida_erro erro{};
    EXPECT_EQ(partida_jogar(liga, &c, &r, &erro), PARTIDA_OK) << erro.mensagem;
    std::string linha = r.json ? std::string(r.json, r.json_tamanho) : "";
    partida_resultado_liberar(&r);
    return linha;
}

TEST(Biblioteca, SaysItsVersion) {
    EXPECT_STREQ(partida_versao(), "1.0.0");
    EXPECT_EQ(partida_versao_numero(), PARTIDA_VERSAO_NUMERO);
}

TEST(Biblioteca, ABrokenLeagueIsRefusedWithItsReasonAsAValue) {
    partida_liga* liga = reinterpret_cast<partida_liga*>(1);
    partida_erro erro{};
    EXPECT_EQ(partida_liga_abrir("/nonexistent/league", &liga, &erro), PARTIDA_ERRO_DADOS);
    EXPECT_EQ(liga, nullptr);
    EXPECT_EQ(erro.codigo, PARTIDA_ERRO_DADOS);
    EXPECT_NE(std::string(erro.mensagem).find("times.txt"), std::string::npos) << erro.mensagem;
    EXPECT_EQ(partida_liga_abrir(nullptr, &liga, &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_EQ(partida_liga_abrir(PASTA, nullptr, nullptr), PARTIDA_ERRO_ARGUMENTO);
}

TEST(Biblioteca, ListsAndFindsTheLeaguesClubs) {
    liga_aberta l;
    ASSERT_EQ(partida_liga_num_clubes(l.liga), 40);
    partida_clube c{};
    partida_erro erro{};
    ASSERT_EQ(partida_liga_clube(l.liga, clube(l.liga, "GCB"), &c, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_STREQ(c.abrev, "GCB");
    EXPECT_STREQ(c.nome, "Grêmio Campo Belo");
    EXPECT_EQ(c.divisao, 1);
    EXPECT_EQ(clube(l.liga, "gremio campo belo"), c.indice);
    EXPECT_EQ(partida_liga_clube(l.liga, 40, &c, &erro), PARTIDA_ERRO_ARGUMENTO);
    int i = -1;
    EXPECT_EQ(partida_liga_achar_clube(l.liga, "no such club", &i, &erro), PARTIDA_ERRO_CLUBE);
    EXPECT_NE(std::string(erro.mensagem).find("no such club"), std::string::npos) << erro.mensagem;
    EXPECT_STREQ(partida_liga_regras(l.liga), "") << "the tests' league has no rules profile";
}

// A club's players as its files hold them: its keepers, then its outfielders, each of its
// records there once, named and rated as there (the tests' league: codtime is the last
// field of both files, the keeper's `defesa` his 14th, the outfielder's `passe` his 15th).
TEST(Biblioteca, ListsAClubsPlayersAsItsFilesHoldThem) {
    liga_aberta l;
    const int gcb = clube(l.liga, "GCB");
    partida_clube c{};
    ASSERT_EQ(partida_liga_clube(l.liga, gcb, &c, nullptr), PARTIDA_OK);
    // code: (is a keeper, rating) from the files
    std::map<int, std::pair<bool, int>> nos_arquivos;
    for (const auto& [arquivo, goleiro, campo] :
         {std::tuple{"data/config/goleiros.txt", true, 13}, std::tuple{"data/config/jogadores.txt", false, 14}}) {
        std::ifstream f(arquivo);
        for (std::string linha; std::getline(f, linha);) {
            std::istringstream s(linha);
            std::vector<std::string> t;
            for (std::string w; s >> w;) t.push_back(w);
            if (t.size() >= 18 && std::stoi(t.back()) == c.cod)
                nos_arquivos[std::stoi(t[0])] = {goleiro, std::stoi(t[campo])};
        }
    }
    const int n = partida_liga_num_jogadores(l.liga, gcb);
    ASSERT_EQ(n, static_cast<int>(nos_arquivos.size()));
    bool goleiros_primeiro = true, ja_linha = false;
    for (int i = 0; i < n; ++i) {
        partida_jogador j{};
        partida_erro erro{};
        ASSERT_EQ(partida_liga_jogador(l.liga, gcb, i, &j, &erro), PARTIDA_OK) << erro.mensagem;
        SCOPED_TRACE(j.nome);
        ASSERT_EQ(nos_arquivos.count(j.cod), 1u);
        EXPECT_EQ(j.goleiro != 0, nos_arquivos[j.cod].first);
        EXPECT_EQ(j.goleiro ? j.defesa : j.passe, nos_arquivos[j.cod].second);
        if (j.goleiro)
            EXPECT_EQ(j.posicao, -1);
        else
            EXPECT_TRUE(j.posicao >= 0 && j.posicao <= 2) << j.posicao;
        EXPECT_GT(std::string(j.nome).size(), 3u);
        goleiros_primeiro = goleiros_primeiro && !(j.goleiro && ja_linha);
        ja_linha = ja_linha || !j.goleiro;
        nos_arquivos.erase(j.cod);
    }
    EXPECT_TRUE(goleiros_primeiro);
    partida_jogador j{};
    partida_erro erro{};
    EXPECT_EQ(partida_liga_jogador(l.liga, gcb, n, &j, &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_EQ(partida_liga_num_jogadores(l.liga, -1), 0);
}

// The program's line for the same pairing, formations and seed, byte for byte.
TEST(Biblioteca, AMatchIsTheProgramsLine) {
    liga_aberta l;
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    for (const auto& [f_casa, f_fora, semente] : {std::tuple{0, 0, 6u}, std::tuple{1, 4, 7u}}) {
        SCOPED_TRACE(semente);
        const std::string programa = saida_do_programa("--sem-tela --semente " + std::to_string(semente) +
                                                       " --mandante GCB --visitante EDO --formacoes " +
                                                       std::to_string(f_casa) + "," + std::to_string(f_fora));
        EXPECT_EQ(jogar(l.liga, casa, fora, f_casa, f_fora, semente) + "\n", programa);
    }
}

TEST(Biblioteca, ABadFixtureIsRefused) {
    liga_aberta l;
    partida_resultado r{};
    partida_erro erro{};
    const int casa = clube(l.liga, "GCB");
    struct caso {
        partida_confronto c;
        const char* motivo;
    };
    const caso casos[] = {
        {{casa, casa, {0, 0}, 1}, "same club"},
        {{casa, 99, {0, 0}, 1}, "visitante"},
        {{-1, casa, {0, 0}, 1}, "mandante"},
        {{casa, casa + 1, {6, 0}, 1}, "formacao[0]"},
    };
    for (const caso& k : casos) {
        EXPECT_EQ(partida_jogar(l.liga, &k.c, &r, &erro), PARTIDA_ERRO_ARGUMENTO) << k.motivo;
        EXPECT_NE(std::string(erro.mensagem).find(k.motivo), std::string::npos) << erro.mensagem;
        EXPECT_EQ(r.json, nullptr);
    }
    partida_resultado_liberar(&r);
}

// A season of division 2 on two threads: the lines `partida --temporada` prints, and the
// progress called once a match, in order.
TEST(Biblioteca, ASeasonIsTheProgramsLines) {
#ifdef PARTIDA_SANITIZE
    GTEST_SKIP() << "380 matches twice: the release build and the thread sanitizer's play them";
#endif
    liga_aberta l;
    partida_opcoes_temporada o{2, 5, 1, 2, 0};
    struct contagem {
        long long ultima = 0, total = 0;
        bool em_ordem = true;
    } c;
    const auto progresso = [](void* dados, long long feitas, long long total) {
        auto* k = static_cast<contagem*>(dados);
        k->em_ordem = k->em_ordem && feitas == k->ultima + 1;
        k->ultima = feitas, k->total = total;
        return 0;
    };
    char* saida = nullptr;
    partida_erro erro{};
    ASSERT_EQ(partida_temporadas(l.liga, &o, progresso, &c, &saida, &erro), PARTIDA_OK) << erro.mensagem;
    const std::string linhas = saida;
    partida_liberar(saida);
    EXPECT_EQ(linhas, saida_do_programa("--temporada --divisao 2 --semente 5"));
    EXPECT_TRUE(c.em_ordem);
    EXPECT_EQ(c.ultima, c.total);
    EXPECT_EQ(c.total, 380);
}

TEST(Biblioteca, AProgressCallbackStopsTheSeason) {
    liga_aberta l;
    partida_opcoes_temporada o{1, 1, 1, 1, 0};
    const auto parar = [](void*, long long feitas, long long) { return feitas == 3 ? 1 : 0; };
    char* saida = nullptr;
    partida_erro erro{};
    EXPECT_EQ(partida_temporadas(l.liga, &o, parar, nullptr, &saida, &erro), PARTIDA_ERRO_INTERROMPIDO);
    EXPECT_EQ(saida, nullptr);
    o.divisao = 3;
    EXPECT_EQ(partida_temporadas(l.liga, &o, nullptr, nullptr, &saida, &erro), PARTIDA_ERRO_ARGUMENTO);
}

// Two threads play different matches over one league at once; each line is the one the
// match gives played alone.
TEST(Biblioteca, MatchesOnTwoThreadsAtOnceEachGiveTheirOwnLine) {
    liga_aberta l;
    const int a = clube(l.liga, "GCB"), b = clube(l.liga, "EDO"), c = clube(l.liga, "FLJ");
    const std::string sozinha[2] = {jogar(l.liga, a, b, 0, 0, 3), jogar(l.liga, c, a, 2, 1, 4)};
    std::string juntas[2];
    std::thread t0([&] { juntas[0] = jogar(l.liga, a, b, 0, 0, 3); });
    std::thread t1([&] { juntas[1] = jogar(l.liga, c, a, 2, 1, 4); });
    t0.join();
    t1.join();
    EXPECT_NE(sozinha[0], sozinha[1]);
    EXPECT_EQ(juntas[0], sozinha[0]);
    EXPECT_EQ(juntas[1], sozinha[1]);
}

}  // namespace
