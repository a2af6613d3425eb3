// libpartida through its C header alone, linked as a game links it (the shared library):
// a league opened or refused with the reason as a value, its clubs listed and found, a
// match and a season giving the program's own lines byte for byte, and matches on two
// threads at once each giving its own line.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "partida.h"
#include "processo_teste.h"

namespace {

// The tests' league: the working directory, as for every test of the program.
const char* const PASTA = ".";

// What the program prints for `argumentos`, run in the tests' league (on standard error
// with `erros`).
std::string saida_do_programa(const std::string& argumentos, bool erros = false) {
    const std::string comando =
        std::string(PARTIDA_PROGRAMA) + " " + argumentos + (erros ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* f = popen(comando.c_str(), "r");
    if (!f) return "";
    std::string s;
    char b[65536];
    for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) s.append(b, n);
    pclose(f);
    return s;
}

// A struct of the interface set up as its header says: its size first, the rest 0.
template <typename T>
T novo(void (*iniciar)(T*)) {
    T x;
    iniciar(&x);
    return x;
}

// An error set up, its message freed with it.
struct erro_c : partida_erro {
    erro_c() { partida_erro_iniciar(this); }
    ~erro_c() { partida_erro_liberar(this); }
    erro_c(const erro_c&) = delete;
    erro_c& operator=(const erro_c&) = delete;
};

struct liga_aberta {
    partida_liga* liga = nullptr;
    liga_aberta() {
        erro_c erro;
        EXPECT_EQ(partida_liga_abrir(PASTA, &liga, &erro), PARTIDA_OK) << erro.mensagem;
    }
    ~liga_aberta() { partida_liga_fechar(liga); }
};

std::string linha_de(const partida_resultado& r) { return r.json ? std::string(r.json, r.json_tamanho) : ""; }

int clube(partida_liga* liga, const char* pedido) {
    int i = -1;
    erro_c erro;
    EXPECT_EQ(partida_liga_achar_clube(liga, pedido, &i, &erro), PARTIDA_OK) << erro.mensagem;
    return i;
}

std::string jogar(const partida_confronto& c, partida_liga* liga) {
    partida_resultado r = novo(partida_resultado_iniciar);
    erro_c erro;
    EXPECT_EQ(partida_jogar(liga, &c, &r, &erro), PARTIDA_OK) << erro.mensagem;
    std::string linha = r.json ? std::string(r.json, r.json_tamanho) : "";
    partida_resultado_liberar(&r);
    return linha;
}

std::string jogar(partida_liga* liga, int casa, int fora, int f_casa, int f_fora, uint32_t semente) {
    return jogar(partida_confronto{sizeof(partida_confronto), casa, fora, {f_casa, f_fora}, semente, {}}, liga);
}

// How many times `parte` occurs in `texto`.
int vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (std::size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1)) ++n;
    return n;
}

// A copy of the tests' league's six files in a folder of this test's own.
std::filesystem::path copia_da_liga(const std::string& nome) {
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("partida_" + nome + "_" + std::to_string(::getpid()));
    fs::create_directories(pasta / "data/config");
    for (const char* a : {"times.txt", "jogadores.txt", "goleiros.txt", "estadios.txt", "player.txt", "lista.txt"})
        fs::copy_file(fs::path("data/config") / a, pasta / "data/config" / a, fs::copy_options::overwrite_existing);
    return pasta;
}

partida_escalacao escalar(partida_liga* liga, int clube, int formacao) {
    partida_escalacao e = novo(partida_escalacao_iniciar);
    erro_c erro;
    EXPECT_EQ(partida_liga_escalar(liga, clube, formacao, &e, &erro), PARTIDA_OK) << erro.mensagem;
    return e;
}

TEST(Biblioteca, SaysItsVersion) {
    EXPECT_STREQ(partida_versao(), "2.2.0");
    EXPECT_EQ(partida_versao_numero(), PARTIDA_VERSAO_NUMERO);
}

TEST(Biblioteca, ABrokenLeagueIsRefusedWithItsReasonAsAValue) {
    partida_liga* liga = reinterpret_cast<partida_liga*>(1);
    erro_c erro;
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
    partida_clube c = novo(partida_clube_iniciar);
    erro_c erro;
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

// A refusal's message comes whole, however long: "a" is in most clubs' names, and the
// message lists every club it could be.
TEST(Biblioteca, AMessageIsNeverCut) {
    liga_aberta l;
    erro_c erro;
    int i = -1;
    ASSERT_EQ(partida_liga_achar_clube(l.liga, "a", &i, &erro), PARTIDA_ERRO_CLUBE);
    const std::string mensagem = erro.mensagem;
    EXPECT_GT(mensagem.size(), 1024u);
    int listados = 0;
    for (int c = 0; c < partida_liga_num_clubes(l.liga); ++c) {
        partida_clube clube = novo(partida_clube_iniciar);
        ASSERT_EQ(partida_liga_clube(l.liga, c, &clube, nullptr), PARTIDA_OK);
        listados += mensagem.find("  " + std::to_string(clube.cod) + "  " + clube.abrev + "  ") != std::string::npos;
    }
    EXPECT_GE(listados, 30) << mensagem;
    EXPECT_EQ(vezes(mensagem, "\n"), listados) << "one line a club, the last whole: " << mensagem;
    // One error serves many calls: each leaves its own message, or none when it did its work.
    ASSERT_EQ(partida_liga_achar_clube(l.liga, "no such club", &i, &erro), PARTIDA_ERRO_CLUBE);
    EXPECT_NE(std::string(erro.mensagem).find("'no such club'"), std::string::npos) << erro.mensagem;
    ASSERT_EQ(partida_liga_achar_clube(l.liga, "GCB", &i, &erro), PARTIDA_OK);
    EXPECT_EQ(erro.codigo, PARTIDA_OK);
    EXPECT_EQ(erro.mensagem, nullptr);
    partida_erro_liberar(nullptr);
}

// A club's players as its files hold them: its keepers, then its outfielders, each of its
// records there once, named and rated as there (the tests' league: codtime is the last
// field of both files, the keeper's `defesa` his 14th, the outfielder's `passe` his 15th).
TEST(Biblioteca, ListsAClubsPlayersAsItsFilesHoldThem) {
    liga_aberta l;
    const int gcb = clube(l.liga, "GCB");
    partida_clube c = novo(partida_clube_iniciar);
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
        partida_jogador j = novo(partida_jogador_iniciar);
        erro_c erro;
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
    partida_jogador j = novo(partida_jogador_iniciar);
    erro_c erro;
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
    partida_resultado r = novo(partida_resultado_iniciar);
    erro_c erro;
    const int casa = clube(l.liga, "GCB");
    struct caso {
        partida_confronto c;
        const char* motivo;
    };
    const caso casos[] = {
        {{sizeof(partida_confronto), casa, casa, {0, 0}, 1, {}}, "same club"},
        {{sizeof(partida_confronto), casa, 99, {0, 0}, 1, {}}, "visitante"},
        {{sizeof(partida_confronto), -1, casa, {0, 0}, 1, {}}, "mandante"},
        {{sizeof(partida_confronto), casa, casa + 1, {6, 0}, 1, {}}, "formacao[0]"},
    };
    for (const caso& k : casos) {
        EXPECT_EQ(partida_jogar(l.liga, &k.c, &r, &erro), PARTIDA_ERRO_ARGUMENTO) << k.motivo;
        EXPECT_NE(std::string(erro.mensagem).find(k.motivo), std::string::npos) << erro.mensagem;
        EXPECT_EQ(r.json, nullptr);
    }
    partida_resultado_liberar(&r);
}

// A season of division 2 on two threads, its lines taken as they come: the lines
// `partida --temporada` prints, the progress called once a match, in order, and at the end
// the table the program shows a person.
TEST(Biblioteca, ASeasonIsTheProgramsLines) {
#ifdef PARTIDA_SANITIZE
    GTEST_SKIP() << "380 matches twice: the release build plays them";
#endif
    liga_aberta l;
    partida_opcoes_temporada o{sizeof(partida_opcoes_temporada), 2, 5, 1, 2, 0};
    struct contagem {
        long long ultima = 0, total = 0;
        bool em_ordem = true;
        std::string linhas;
    } c;
    const auto progresso = [](void* dados, long long feitas, long long total) {
        auto* k = static_cast<contagem*>(dados);
        k->em_ordem = k->em_ordem && feitas == k->ultima + 1;
        k->ultima = feitas, k->total = total;
        return 0;
    };
    const auto linha = [](void* dados, const char* texto, std::size_t n) {
        static_cast<contagem*>(dados)->linhas.append(texto, n).append("\n");
        return 0;
    };
    char* texto = nullptr;
    erro_c erro;
    ASSERT_EQ(partida_temporadas_linhas(l.liga, &o, linha, progresso, &c, &texto, &erro), PARTIDA_OK) << erro.mensagem;
    const std::string final = texto;
    partida_liberar(texto);
    EXPECT_EQ(c.linhas, saida_do_programa("--temporada --divisao 2 --semente 5"));
    EXPECT_EQ(final, saida_do_programa("--temporada --divisao 2 --semente 5", true));
    EXPECT_TRUE(c.em_ordem);
    EXPECT_EQ(c.ultima, c.total);
    EXPECT_EQ(c.total, 380);
}

// A season on two threads hands over the lines one thread gives, in their order, up to
// where the caller stops it: the threads' run the thread sanitizer watches, over a few
// rounds (the whole season's lines are the program's, above, in the release build).
TEST(Biblioteca, ASeasonOnTwoThreadsStoppedEarlyGivesOneThreadsLines) {
    liga_aberta l;
    constexpr int LINHAS = 24;
    const auto linhas_de = [&](int fios) {
        const partida_opcoes_temporada o{sizeof(partida_opcoes_temporada), 2, 5, 1, fios, 0};
        std::vector<std::string> linhas;
        const auto linha = [](void* dados, const char* texto, std::size_t n) -> int {
            auto& v = *static_cast<std::vector<std::string>*>(dados);
            v.emplace_back(texto, n);
            return v.size() == LINHAS;
        };
        erro_c erro;
        EXPECT_EQ(partida_temporadas_linhas(l.liga, &o, linha, nullptr, &linhas, nullptr, &erro),
                  PARTIDA_ERRO_INTERROMPIDO)
            << erro.mensagem;
        return linhas;
    };
    const std::vector<std::string> um = linhas_de(1), dois = linhas_de(2);
    EXPECT_EQ(um.size(), static_cast<std::size_t>(LINHAS));
    EXPECT_EQ(dois, um);
}

// What a season's match line says of the numbers handed over with it: its round and seed
// first, its score, its clubs' codes and both panels, as the line writes them.
std::vector<std::string> trechos_da_linha(partida_liga* liga, const partida_disputada& d) {
    partida_clube c[2] = {novo(partida_clube_iniciar), novo(partida_clube_iniciar)};
    partida_liga_clube(liga, d.mandante, &c[0], nullptr);
    partida_liga_clube(liga, d.visitante, &c[1], nullptr);
    const auto painel = [](const partida_lado& l) {
        return "{\"posse\":" + std::to_string(l.posse) + ",\"chutes\":" + std::to_string(l.chutes) +
               ",\"passes_errados\":" + std::to_string(l.passes_errados) + ",\"impedimentos\":" +
               std::to_string(l.impedimentos) + ",\"desarmes\":" + std::to_string(l.desarmes) + "}";
    };
    return {"{\"rodada\":" + std::to_string(d.rodada) + ",\"semente\":" + std::to_string(d.semente) + ",",
            "\"placar\":[" + std::to_string(d.lado[0].gols) + "," + std::to_string(d.lado[1].gols) + "]",
            "\"estatisticas\":{\"mandante\":" + painel(d.lado[0]) + ",\"visitante\":" + painel(d.lado[1]) + "}",
            "\"clubes\":{\"mandante\":{\"cod\":" + std::to_string(c[0].cod) + ",",
            "\"visitante\":{\"cod\":" + std::to_string(c[1].cod) + ","};
}

// The table line as the numbers handed over write it, each club's code and name the league's.
std::string linha_da_tabela(partida_liga* liga, const partida_tabela& t) {
    std::string s = "{\"tabela\":[";
    for (int i = 0; i < t.num_linhas; ++i) {
        const partida_linha_tabela& l = t.linhas[i];
        partida_clube c = novo(partida_clube_iniciar);
        partida_liga_clube(liga, l.clube, &c, nullptr);
        s += std::string(i ? "," : "") + "{\"posicao\":" + std::to_string(l.posicao) + ",\"cod\":" +
             std::to_string(c.cod) + ",\"nome\":\"" + c.nome + "\",\"jogos\":" + std::to_string(l.jogos) +
             ",\"vitorias\":" + std::to_string(l.vitorias) + ",\"empates\":" + std::to_string(l.empates) +
             ",\"derrotas\":" + std::to_string(l.derrotas) + ",\"gols_pro\":" + std::to_string(l.gols_pro) +
             ",\"gols_contra\":" + std::to_string(l.gols_contra) + ",\"saldo\":" + std::to_string(l.saldo) +
             ",\"pontos\":" + std::to_string(l.pontos) + "}";
    }
    return s + "]}";
}

// The same season taken as lines and as numbers at once: the lines are the program's, byte
// for byte, each match handed over right after its line with the numbers the line tells,
// in the order played, and the table after its line says what the line says.
TEST(Biblioteca, TheNumbersOfASeasonAreWhatItsLinesSay) {
#ifdef PARTIDA_SANITIZE
    GTEST_SKIP() << "380 matches twice: the release build plays them";
#endif
    liga_aberta l;
    const partida_opcoes_temporada o{sizeof(partida_opcoes_temporada), 2, 5, 1, 2, 0};
    struct recebidos {
        partida_liga* liga = nullptr;
        std::vector<std::string> linhas;
        std::string todas;
        int disputadas = 0, tabelas = 0;
        bool certas = true;
        std::string falha;
    } r;
    r.liga = l.liga;
    partida_destino_temporada d = novo(partida_destino_temporada_iniciar);
    d.dados = &r;
    d.linha = [](void* dados, const char* texto, std::size_t n) {
        auto& k = *static_cast<recebidos*>(dados);
        k.linhas.emplace_back(texto, n);
        k.todas.append(texto, n).append("\n");
        return 0;
    };
    d.disputada = [](void* dados, const partida_disputada* p) {
        auto& k = *static_cast<recebidos*>(dados);
        const std::string& linha = k.linhas.back();
        bool certa = p->tamanho == sizeof *p && p->temporada == 0 && p->indice == k.disputadas &&
                     k.linhas.size() == static_cast<std::size_t>(k.disputadas) + 1;
        const std::vector<std::string> trechos = trechos_da_linha(k.liga, *p);
        certa = certa && linha.rfind(trechos[0], 0) == 0;
        for (const std::string& t : trechos) certa = certa && linha.find(t) != std::string::npos;
        if (!certa && k.falha.empty()) k.falha = "match " + std::to_string(k.disputadas) + ": " + linha;
        k.certas = k.certas && certa;
        ++k.disputadas;
        return 0;
    };
    d.tabela = [](void* dados, const partida_tabela* t) {
        auto& k = *static_cast<recebidos*>(dados);
        ++k.tabelas;
        EXPECT_EQ(t->tamanho, sizeof *t);
        EXPECT_EQ(t->temporada, 0);
        EXPECT_EQ(t->semente, 5u);
        EXPECT_EQ(t->num_linhas, 20);
        EXPECT_EQ(linha_da_tabela(k.liga, *t), k.linhas.back());
        return 0;
    };
    erro_c erro;
    ASSERT_EQ(partida_temporadas_receber(l.liga, &o, &d, nullptr, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_EQ(r.todas, saida_do_programa("--temporada --divisao 2 --semente 5"));
    EXPECT_TRUE(r.certas) << r.falha;
    EXPECT_EQ(r.disputadas, 380);
    EXPECT_EQ(r.tabelas, 1);
}

// With `projetar` the matches' lines are left out, not their numbers; a callback of numbers
// stops the run as a line's does.
TEST(Biblioteca, AProjectionsMatchesAreHandedOverAsNumbers) {
    liga_aberta l;
    const partida_opcoes_temporada o{sizeof(partida_opcoes_temporada), 1, 1, 3, 2, 1};
    struct contagem {
        int linhas = 0, disputadas = 0;
    } c;
    partida_destino_temporada d = novo(partida_destino_temporada_iniciar);
    d.dados = &c;
    d.linha = [](void* dados, const char*, std::size_t) { return ++static_cast<contagem*>(dados)->linhas, 0; };
    d.disputada = [](void* dados, const partida_disputada*) {
        return ++static_cast<contagem*>(dados)->disputadas == 3 ? 1 : 0;
    };
    erro_c erro;
    EXPECT_EQ(partida_temporadas_receber(l.liga, &o, &d, nullptr, &erro), PARTIDA_ERRO_INTERROMPIDO);
    EXPECT_NE(std::string(erro.mensagem).find("match's callback"), std::string::npos) << erro.mensagem;
    EXPECT_EQ(c.disputadas, 3);
    EXPECT_EQ(c.linhas, 0);
}

TEST(Biblioteca, AProgressCallbackStopsTheSeason) {
    liga_aberta l;
    partida_opcoes_temporada o{sizeof(partida_opcoes_temporada), 1, 1, 1, 1, 0};
    const auto parar = [](void*, long long feitas, long long) { return feitas == 3 ? 1 : 0; };
    char* saida = nullptr;
    erro_c erro;
    EXPECT_EQ(partida_temporadas(l.liga, &o, parar, nullptr, &saida, &erro), PARTIDA_ERRO_INTERROMPIDO);
    EXPECT_EQ(saida, nullptr);
    // So does the line's callback; the lines before it were handed over, one each.
    int linhas = 0;
    const auto tres_linhas = [](void* dados, const char*, std::size_t) -> int {
        return ++*static_cast<int*>(dados) == 3;
    };
    EXPECT_EQ(partida_temporadas_linhas(l.liga, &o, tres_linhas, nullptr, &linhas, nullptr, &erro),
              PARTIDA_ERRO_INTERROMPIDO);
    EXPECT_EQ(linhas, 3);
    o.divisao = 3;
    EXPECT_EQ(partida_temporadas(l.liga, &o, nullptr, nullptr, &saida, &erro), PARTIDA_ERRO_ARGUMENTO);
}

// Two threads play different matches over one league at once, one whole and one a frame
// at a time; each line is the program's for its match, byte for byte.
TEST(Biblioteca, MatchesOnTwoThreadsAtOnceEachGiveTheirOwnLine) {
    liga_aberta l;
    const int a = clube(l.liga, "GCB"), b = clube(l.liga, "EDO"), c = clube(l.liga, "FLJ");
    const std::string programa[2] = {
        saida_do_programa("--sem-tela --semente 3 --mandante GCB --visitante EDO --formacoes 0,0"),
        saida_do_programa("--sem-tela --semente 4 --mandante FLJ --visitante GCB --formacoes 2,1")};
    std::string juntas[2];
    std::thread t0([&] { juntas[0] = jogar(l.liga, a, b, 0, 0, 3) + "\n"; });
    std::thread t1([&] {
        const partida_confronto pedido{sizeof(partida_confronto), c, a, {2, 1}, 4, {nullptr, nullptr}};
        partida_jogo* jogo = nullptr;
        if (partida_jogo_abrir(l.liga, &pedido, &jogo, nullptr) != PARTIDA_OK) return;
        for (int segue = 1; segue;) partida_jogo_avancar(jogo, 97, &segue, nullptr);
        partida_resultado r = novo(partida_resultado_iniciar);
        if (partida_jogo_resultado(jogo, &r, nullptr) == PARTIDA_OK) juntas[1] = std::string(r.json) + "\n";
        partida_resultado_liberar(&r);
        partida_jogo_fechar(jogo);
    });
    t0.join();
    t1.join();
    EXPECT_NE(programa[0], programa[1]);
    EXPECT_EQ(juntas[0], programa[0]);
    EXPECT_EQ(juntas[1], programa[1]);
}

// The squads a game gives in memory play as the same squads listed in the day's fixture
// file: a substitute brought into the home eleven and its second keeper in goal, the away
// side in another formation. The C result agrees with the line it comes with.
TEST(Biblioteca, SquadsGivenInMemoryPlayAsTheFixtureFileListsThem) {
    liga_aberta l;
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    partida_escalacao e[2] = {escalar(l.liga, casa, 1), escalar(l.liga, fora, 3)};
    ASSERT_GE(e[0].num_goleiros, 2);
    ASSERT_GE(e[0].num_jogadores, 12);
    std::swap(e[0].goleiros[0], e[0].goleiros[1]);
    std::swap(e[0].jogadores[9], e[0].jogadores[11]);
    std::swap(e[0].jogadores[0], e[0].jogadores[3]);
    const partida_confronto c{sizeof(partida_confronto), casa, fora, {1, 3}, 11, {&e[0], &e[1]}};
    partida_resultado r = novo(partida_resultado_iniciar);
    erro_c erro;
    ASSERT_EQ(partida_jogar(l.liga, &c, &r, &erro), PARTIDA_OK) << erro.mensagem;
    const std::string linha(r.json, r.json_tamanho);

    // The same fixture as the program reads it, in a copy of the league.
    const std::filesystem::path pasta = copia_da_liga("escalacao");
    {
        std::ofstream f(pasta / "data/config/lista.txt");
        const auto codigos = [&f](const int* v, int n) {
            for (int i = 0; i < n; ++i) f << v[i] << (i + 1 < n ? " " : "\n");
        };
        f << casa << " " << fora << "\n1 3\n"
          << e[0].num_goleiros << " " << e[1].num_goleiros << " " << e[0].num_jogadores << " " << e[1].num_jogadores
          << "\n";
        codigos(e[0].goleiros, e[0].num_goleiros);
        codigos(e[0].jogadores, e[0].num_jogadores);
        codigos(e[1].goleiros, e[1].num_goleiros);
        codigos(e[1].jogadores, e[1].num_jogadores);
    }
    EXPECT_EQ(linha + "\n", saida_do_programa("-C " + pasta.string() + " --sem-tela --semente 11"));
    EXPECT_NE(linha, jogar(l.liga, casa, fora, 1, 3, 11)) << "the changed squads play, not the best elevens";
    std::filesystem::remove_all(pasta);

    // The struct tells the match the line tells.
    EXPECT_EQ(r.terminou, 1);
    EXPECT_EQ(r.jogadores[0][10].cod, e[0].goleiros[0]);
    EXPECT_EQ(r.jogadores[0][9].cod, e[0].jogadores[9]);
    int gols[2] = {0, 0}, gols_dos_jogadores[2] = {0, 0};
    for (int i = 0; i < r.num_eventos; ++i)
        if (r.eventos[i].tipo == PARTIDA_EVENTO_GOL) {
            ++gols[r.eventos[i].lado];
            EXPECT_EQ(r.eventos[i].num_jogadores, 1);
            EXPECT_NE(linha.find("\"cod\":" + std::to_string(r.eventos[i].jogadores[0])), std::string::npos);
        }
    for (int lado = 0; lado < 2; ++lado) {
        for (const partida_numeros& n : r.jogadores[lado]) {
            gols_dos_jogadores[lado] += n.gols;
            EXPECT_NE(linha.find(std::string("\"nome\":\"") + n.nome + "\""), std::string::npos) << n.nome;
        }
        EXPECT_EQ(gols[lado], r.lado[lado].gols);
        EXPECT_EQ(gols_dos_jogadores[lado], r.lado[lado].gols);
    }
    EXPECT_EQ(r.lado[0].posse + r.lado[1].posse, 100);
    EXPECT_NE(linha.find("\"placar\":[" + std::to_string(r.lado[0].gols) + "," + std::to_string(r.lado[1].gols) + "]"),
              std::string::npos);
    EXPECT_EQ(r.num_eventos, vezes(linha, "\"tipo\":"));
    EXPECT_EQ(r.eventos[r.num_eventos - 1].tipo, PARTIDA_EVENTO_FIM_DE_JOGO);
    // Where things happened: each place on the pitch and in the line, every shot an event.
    int com_lugar = 0, chutes[2] = {0, 0};
    std::string lugares;
    for (int i = 0; i < r.num_eventos; ++i) {
        const partida_evento& ev = r.eventos[i];
        if (ev.tipo == PARTIDA_EVENTO_CHUTE) ++chutes[ev.lado];
        if (!ev.tem_lugar) continue;
        ++com_lugar;
        EXPECT_TRUE(ev.x >= 0 && ev.x <= 105 && ev.y >= 0 && ev.y <= 68) << ev.x << " " << ev.y;
        char lugar[64];
        std::snprintf(lugar, sizeof lugar, "\"x\":%.1f,\"y\":%.1f", ev.x, ev.y);
        EXPECT_NE(linha.find(lugar), std::string::npos) << lugar;
    }
    EXPECT_GT(com_lugar, 0);
    EXPECT_EQ(com_lugar, vezes(linha, "\"x\":"));
    for (int lado = 0; lado < 2; ++lado) EXPECT_EQ(chutes[lado], r.lado[lado].chutes);
    partida_resultado_liberar(&r);
}

// A squad that is none is refused, naming the field and why.
TEST(Biblioteca, ABadSquadIsRefusedNamingItsPlace) {
    liga_aberta l;
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    const partida_escalacao certa = escalar(l.liga, casa, 0), deles = escalar(l.liga, fora, 0);
    struct caso {
        const char* como;
        void (*estragar)(partida_escalacao&, const partida_escalacao&);
        const char* motivo;
    };
    const caso casos[] = {
        {"no keeper", [](partida_escalacao& e, const partida_escalacao&) { e.num_goleiros = 0; },
         "escalacao[1].num_goleiros: 0"},
        {"nine men", [](partida_escalacao& e, const partida_escalacao&) { e.num_jogadores = 9; },
         "escalacao[1].num_jogadores: 9"},
        {"eighteen men", [](partida_escalacao& e, const partida_escalacao&) { e.num_jogadores = 18; },
         "escalacao[1].num_jogadores: 18"},
        {"a man twice", [](partida_escalacao& e, const partida_escalacao&) { e.jogadores[4] = e.jogadores[2]; },
         "escalacao[1].jogadores[4]: "},
        {"another club's keeper",
         [](partida_escalacao& e, const partida_escalacao& o) { e.goleiros[0] = o.goleiros[0]; },
         "escalacao[1].goleiros[0]: keeper"},
        {"another club's man",
         [](partida_escalacao& e, const partida_escalacao& o) { e.jogadores[7] = o.jogadores[0]; },
         "escalacao[1].jogadores[7]: player"},
        {"no such code", [](partida_escalacao& e, const partida_escalacao&) { e.jogadores[0] = 100000; },
         "no player of the league has code 100000"},
        {"a keeper's code among the men",
         [](partida_escalacao& e, const partida_escalacao&) { e.jogadores[0] = e.goleiros[0]; },
         "escalacao[1].jogadores[0]"},
        {"the lowest int among the men",
         [](partida_escalacao& e, const partida_escalacao&) { e.jogadores[0] = INT_MIN; },
         "escalacao[1].jogadores[0]: no player of the league has code -2147483648"},
        {"the lowest int in goal", [](partida_escalacao& e, const partida_escalacao&) { e.goleiros[0] = INT_MIN; },
         "escalacao[1].goleiros[0]: no keeper of the league has code -2147483648"},
        {"the highest int among the men",
         [](partida_escalacao& e, const partida_escalacao&) { e.jogadores[2] = INT_MAX; },
         "escalacao[1].jogadores[2]: no player of the league has code 2147483647"},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.como);
        partida_escalacao e = deles;
        k.estragar(e, certa);
        const partida_confronto c{sizeof(partida_confronto), casa, fora, {0, 0}, 1, {nullptr, &e}};
        partida_resultado r = novo(partida_resultado_iniciar);
        erro_c erro;
        EXPECT_EQ(partida_jogar(l.liga, &c, &r, &erro), PARTIDA_ERRO_ESCALACAO);
        EXPECT_NE(std::string(erro.mensagem).find(k.motivo), std::string::npos) << erro.mensagem;
        EXPECT_EQ(r.json, nullptr);
    }
    partida_escalacao e = novo(partida_escalacao_iniciar);
    EXPECT_EQ(partida_liga_escalar(l.liga, casa, 6, &e, nullptr), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_EQ(partida_liga_escalar(l.liga, 99, 0, &e, nullptr), PARTIDA_ERRO_ARGUMENTO);
}

// A call refused before it plays (a NULL where a value is needed) leaves its result
// empty, whatever it held: freeing it is then safe, as the header says.
TEST(Biblioteca, ARefusedCallLeavesItsResultEmpty) {
    liga_aberta l;
    const partida_confronto c{sizeof(partida_confronto), clube(l.liga, "GCB"), clube(l.liga, "EDO"), {0, 0}, 1, {}};
    const std::string arquivo =
        (std::filesystem::temp_directory_path() / ("partida_nulo_" + std::to_string(::getpid()))).string();
    const char* const a = arquivo.c_str();
    partida_liga* const L = l.liga;
    struct caso {
        const char* como;
        std::function<int(partida_resultado*)> chamar;
    };
    const caso casos[] = {
        {"partida_jogar, no league", [&](partida_resultado* r) { return partida_jogar(nullptr, &c, r, nullptr); }},
        {"partida_jogar, no fixture", [&](partida_resultado* r) { return partida_jogar(L, nullptr, r, nullptr); }},
        {"partida_gravar, no league", [&](partida_resultado* r) { return partida_gravar(nullptr, &c, a, r, nullptr); }},
        {"partida_gravar, no fixture", [&](partida_resultado* r) { return partida_gravar(L, nullptr, a, r, nullptr); }},
        {"partida_gravar, no file", [&](partida_resultado* r) { return partida_gravar(L, &c, nullptr, r, nullptr); }},
        {"partida_rever, no league", [&](partida_resultado* r) { return partida_rever(nullptr, a, r, nullptr); }},
        {"partida_rever, no file", [&](partida_resultado* r) { return partida_rever(L, nullptr, r, nullptr); }},
        {"partida_jogo_resultado, no match",
         [&](partida_resultado* r) { return partida_jogo_resultado(nullptr, r, nullptr); }},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.como);
        partida_resultado r;
        std::memset(&r, 0xA5, sizeof r);  // what an earlier use, or none, left there
        r.tamanho = sizeof r;
        r.evento_tamanho = sizeof(partida_evento);
        EXPECT_EQ(k.chamar(&r), PARTIDA_ERRO_ARGUMENTO);
        EXPECT_EQ(r.json, nullptr);
        EXPECT_EQ(r.eventos, nullptr);
        EXPECT_EQ(r.num_eventos, 0);
        EXPECT_EQ(r.json_tamanho, 0u);
        if (!r.json && !r.eventos) partida_resultado_liberar(&r);
    }
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    // So is the seasons' text.
    const partida_opcoes_temporada o{sizeof(partida_opcoes_temporada), 1, 1, 1, 1, 1};
    const auto nada = [](void*, const char*, std::size_t) { return 0; };
    char* texto = reinterpret_cast<char*>(uintptr_t{0xA5A5A5A5});
    EXPECT_EQ(partida_temporadas_linhas(nullptr, &o, nada, nullptr, nullptr, &texto, nullptr),
              PARTIDA_ERRO_ARGUMENTO);
    EXPECT_EQ(texto, nullptr);
}

// The name of the man of code `cod` in the league's keepers' or outfielders' file; "" for none.
std::string nome_no_arquivo(partida_liga* liga, int cod, bool goleiro) {
    for (int c = 0; c < partida_liga_num_clubes(liga); ++c)
        for (int i = 0; i < partida_liga_num_jogadores(liga, c); ++i) {
            partida_jogador j = novo(partida_jogador_iniciar);
            if (partida_liga_jogador(liga, c, i, &j, nullptr) == PARTIDA_OK && j.cod == cod &&
                (j.goleiro != 0) == goleiro)
                return j.nome;
        }
    return "";
}

// Keepers' and outfielders' codes overlap (721 to 800 are both): a code put in the wrong
// list of a squad is refused for what it is, never as the other file's man who shares it.
TEST(Biblioteca, ACodeInTheWrongListIsNotTakenForAnotherMan) {
    liga_aberta l;
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    const partida_escalacao nossa = escalar(l.liga, fora, 0), deles = escalar(l.liga, casa, 0);
    struct caso {
        const char* como;
        bool no_gol;  // put in the keepers' list; else in the outfield list
        int cod;
        const char* motivo;
    };
    const caso casos[] = {
        {"our keeper among the men", false, nossa.goleiros[0], " is the code of keeper "},
        {"their keeper among the men", false, deles.goleiros[0], " is not of Estrela do Oeste (cod 12): a keeper of "},
        {"our man in goal", true, nossa.jogadores[3], " is the code of outfield player "},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.como);
        partida_escalacao e = nossa;
        (k.no_gol ? e.goleiros[0] : e.jogadores[0]) = k.cod;
        const partida_confronto c{sizeof(partida_confronto), casa, fora, {0, 0}, 1, {nullptr, &e}};
        partida_resultado r = novo(partida_resultado_iniciar);
        erro_c erro;
        EXPECT_EQ(partida_jogar(l.liga, &c, &r, &erro), PARTIDA_ERRO_ESCALACAO);
        const std::string mensagem = erro.mensagem;
        EXPECT_NE(mensagem.find(std::string("escalacao[1].") + (k.no_gol ? "goleiros[0]: " : "jogadores[0]: ")),
                  std::string::npos)
            << mensagem;
        EXPECT_NE(mensagem.find(k.motivo), std::string::npos) << mensagem;
        // The man of the list it was put in who shares the code is nobody's choice here
        // (no keeper has an outfielder's code below 721).
        const std::string outro = nome_no_arquivo(l.liga, k.cod, k.no_gol);
        if (!k.no_gol) {
            ASSERT_FALSE(outro.empty()) << "no outfielder of the league has code " << k.cod;
        }
        if (!outro.empty()) {
            EXPECT_EQ(mensagem.find(outro), std::string::npos) << mensagem;
        }
        partida_resultado_liberar(&r);
    }
}

// A struct handed over without its size (not set up: tamanho 0) is refused, naming it and
// the call that sets it up; nothing is read or written of it.
TEST(Biblioteca, AStructWithoutItsSizeIsRefused) {
    liga_aberta l;
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    partida_confronto certo = novo(partida_confronto_iniciar);
    certo.mandante = casa;
    certo.visitante = fora;
    partida_jogo* jogo = nullptr;
    ASSERT_EQ(partida_jogo_abrir(l.liga, &certo, &jogo, nullptr), PARTIDA_OK);
    partida_confronto sem = certo;
    sem.tamanho = 0;
    partida_escalacao escalacao{};
    partida_confronto com_escalacao_sem = certo;
    com_escalacao_sem.escalacao[1] = &escalacao;
    partida_clube c{};
    partida_jogador j{};
    partida_resultado r{};
    partida_estado e{};
    partida_evento ev{};
    partida_opcoes_temporada o{};
    const partida_opcoes_temporada opcoes = novo(partida_opcoes_temporada_iniciar);
    const partida_destino_temporada destino{};
    // A callback given with the size of the struct it takes not set.
    partida_destino_temporada sem_disputada = novo(partida_destino_temporada_iniciar), sem_tabela = sem_disputada,
                              sem_linha_tabela = sem_disputada;
    sem_disputada.disputada = [](void*, const partida_disputada*) { return 0; };
    sem_disputada.disputada_tamanho = 0;
    sem_tabela.tabela = sem_linha_tabela.tabela = [](void*, const partida_tabela*) { return 0; };
    sem_tabela.tabela_tamanho = 0;
    sem_linha_tabela.linha_tabela_tamanho = 1;
    partida_resultado pronto = novo(partida_resultado_iniciar), sem_passo = pronto;
    sem_passo.evento_tamanho = 0;
    const auto linha = [](void*, const char*, std::size_t) { return 0; };
    struct caso {
        const char* motivo;
        std::function<int(partida_erro*)> chamar;
    };
    const caso casos[] = {
        {"clube.tamanho", [&](partida_erro* x) { return partida_liga_clube(l.liga, casa, &c, x); }},
        {"jogador.tamanho", [&](partida_erro* x) { return partida_liga_jogador(l.liga, casa, 0, &j, x); }},
        {"escalacao.tamanho", [&](partida_erro* x) { return partida_liga_escalar(l.liga, casa, 0, &escalacao, x); }},
        {"confronto.tamanho", [&](partida_erro* x) { return partida_jogar(l.liga, &sem, &pronto, x); }},
        {"escalacao[1].tamanho",
         [&](partida_erro* x) { return partida_jogar(l.liga, &com_escalacao_sem, &pronto, x); }},
        {"resultado.tamanho", [&](partida_erro* x) { return partida_jogar(l.liga, &certo, &r, x); }},
        {"resultado.evento_tamanho", [&](partida_erro* x) { return partida_jogar(l.liga, &certo, &sem_passo, x); }},
        {"estado.tamanho", [&](partida_erro* x) { return partida_jogo_estado(jogo, &e, x); }},
        {"evento.tamanho", [&](partida_erro* x) { return partida_jogo_evento(jogo, 0, &ev, x); }},
        {"opcoes.tamanho",
         [&](partida_erro* x) { return partida_temporadas_linhas(l.liga, &o, linha, nullptr, nullptr, nullptr, x); }},
        {"destino.tamanho",
         [&](partida_erro* x) { return partida_temporadas_receber(l.liga, &opcoes, &destino, nullptr, x); }},
        {"destino.disputada_tamanho",
         [&](partida_erro* x) { return partida_temporadas_receber(l.liga, &opcoes, &sem_disputada, nullptr, x); }},
        {"destino.tabela_tamanho",
         [&](partida_erro* x) { return partida_temporadas_receber(l.liga, &opcoes, &sem_tabela, nullptr, x); }},
        {"destino.linha_tabela_tamanho",
         [&](partida_erro* x) { return partida_temporadas_receber(l.liga, &opcoes, &sem_linha_tabela, nullptr, x); }},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.motivo);
        erro_c erro;
        EXPECT_EQ(k.chamar(&erro), PARTIDA_ERRO_ARGUMENTO);
        EXPECT_EQ(std::string(erro.mensagem).rfind(k.motivo, 0), 0u) << erro.mensagem;
        EXPECT_NE(std::string(erro.mensagem).find("_iniciar"), std::string::npos) << erro.mensagem;
        // And an error not set up is not written: the code comes back alone.
        partida_erro calado{};
        calado.codigo = -1;
        EXPECT_EQ(k.chamar(&calado), PARTIDA_ERRO_ARGUMENTO);
        EXPECT_EQ(calado.codigo, -1);
    }
    EXPECT_EQ(c.cod, 0);
    EXPECT_EQ(r.json, nullptr);
    EXPECT_EQ(pronto.json, nullptr);
    EXPECT_EQ(e.quadro, 0);
    partida_jogo_fechar(jogo);
}

// Stepped a frame at a time and read after each, the match is the one played whole: the
// same line; and every frame's state is one a screen can draw (22 men and the ball on the
// screen, the clock never going back, the score the goals so far).
TEST(Biblioteca, AMatchSteppedFrameByFrameIsTheMatchPlayedWhole) {
    liga_aberta l;
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    const partida_confronto c{sizeof(partida_confronto), casa, fora, {2, 1}, 8, {nullptr, nullptr}};
    partida_jogo* jogo = nullptr;
    erro_c erro;
    ASSERT_EQ(partida_jogo_abrir(l.liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
    partida_estado e = novo(partida_estado_iniciar);
    ASSERT_EQ(partida_jogo_estado(jogo, &e, &erro), PARTIDA_OK);
    EXPECT_EQ(e.quadro, 0);
    EXPECT_EQ(e.lance, PARTIDA_LANCE_SAIDA);
    int segue = 1, tempo_antes = 0, gols = 0, eventos = 0, narrados = 0;
    bool na_tela = true, relogio_em_ordem = true, placar_certo = true;
    while (segue) {
        ASSERT_EQ(partida_jogo_avancar(jogo, 1, &segue, &erro), PARTIDA_OK) << erro.mensagem;
        ASSERT_EQ(partida_jogo_estado(jogo, &e, &erro), PARTIDA_OK);
        for (; eventos < e.num_eventos; ++eventos) {
            partida_evento ev = novo(partida_evento_iniciar);
            ASSERT_EQ(partida_jogo_evento(jogo, eventos, &ev, &erro), PARTIDA_OK);
            gols += ev.tipo == PARTIDA_EVENTO_GOL;
        }
        const int tempo = (e.periodo * 200 + e.minuto) * 60 + e.segundo;
        relogio_em_ordem = relogio_em_ordem && tempo >= tempo_antes;
        tempo_antes = tempo;
        placar_certo = placar_certo && e.lado[0].gols + e.lado[1].gols == gols;
        for (const auto& lado : e.jogador)
            for (const partida_ponto& p : lado) na_tela = na_tela && p.x > -50 && p.x < 850 && p.y > 0 && p.y < 700;
        na_tela = na_tela && e.bola.x > -50 && e.bola.x < 850 && e.bola.y > 0 && e.bola.y < 700;
        narrados += e.narracao[0] != '\0';
    }
    EXPECT_TRUE(na_tela);
    EXPECT_TRUE(relogio_em_ordem);
    EXPECT_TRUE(placar_certo);
    EXPECT_EQ(e.terminou, 1);
    EXPECT_GT(narrados, 1000) << "the commentary speaks through the match";
    const int quadros = e.quadro;
    ASSERT_EQ(partida_jogo_avancar(jogo, 100, &segue, &erro), PARTIDA_OK);
    EXPECT_EQ(segue, 0);
    partida_jogo_estado(jogo, &e, &erro);
    EXPECT_EQ(e.quadro, quadros) << "no frame after the final whistle";
    partida_resultado r = novo(partida_resultado_iniciar);
    ASSERT_EQ(partida_jogo_resultado(jogo, &r, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_EQ(std::string(r.json, r.json_tamanho), jogar(l.liga, casa, fora, 2, 1, 8));
    EXPECT_EQ(r.num_eventos, eventos);
    partida_resultado_liberar(&r);
    EXPECT_EQ(partida_jogo_resultado(jogo, &r, &erro), PARTIDA_ERRO_ARGUMENTO) << "handed over once";
    partida_jogo_fechar(jogo);
}

TEST(Biblioteca, AnOrderThatCannotBePlayedIsRefused) {
    liga_aberta l;
    partida_confronto c = novo(partida_confronto_iniciar);
    c.mandante = clube(l.liga, "GCB");
    c.visitante = clube(l.liga, "EDO");
    partida_jogo* jogo = nullptr;
    erro_c erro;
    ASSERT_EQ(partida_jogo_abrir(l.liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
    const struct {
        int tipo, lado, formacao;
        const char* motivo;
    } casos[] = {
        {PARTIDA_ORDEM_FORMACAO, 2, 1, "side 2 is none: 0 home, 1 away"},
        {PARTIDA_ORDEM_FORMACAO, 1, 6, "formation 6 is none: 0..5"},
        {PARTIDA_ORDEM_FORMACAO, 0, -1, "formation -1 is none: 0..5"},
        {7, 0, 1, "tipo: 7 is no order"},
    };
    for (const auto& k : casos) {
        partida_ordem o = novo(partida_ordem_iniciar);
        o.tipo = k.tipo;
        o.lado = k.lado;
        o.formacao = k.formacao;
        EXPECT_EQ(partida_jogo_comandar(jogo, &o, &erro), PARTIDA_ERRO_ARGUMENTO) << k.motivo;
        EXPECT_STREQ(erro.mensagem, k.motivo);
    }
    partida_ordem sem_tamanho{};
    EXPECT_EQ(partida_jogo_comandar(jogo, &sem_tamanho, &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_EQ(partida_jogo_comandar(jogo, nullptr, &erro), PARTIDA_ERRO_ARGUMENTO);
    // None of them was kept: the match plays on as the one without orders.
    int segue = 1;
    while (segue) partida_jogo_avancar(jogo, 1000, &segue, &erro);
    partida_ordem tarde = novo(partida_ordem_iniciar);
    tarde.tipo = PARTIDA_ORDEM_FORMACAO;
    tarde.formacao = 1;
    EXPECT_EQ(partida_jogo_comandar(jogo, &tarde, &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_STREQ(erro.mensagem, "the match has ended: no order is played after it");
    partida_resultado r = novo(partida_resultado_iniciar);
    ASSERT_EQ(partida_jogo_resultado(jogo, &r, &erro), PARTIDA_OK);
    EXPECT_EQ(linha_de(r), jogar(l.liga, c.mandante, c.visitante, 0, 0, 0));
    partida_resultado_liberar(&r);
    partida_jogo_fechar(jogo);
}

// A manager changes his side's shape at 30' and makes two substitutions at 60' (the home
// side's last forward, the away side's keeper): each man from the bench takes the place of
// the man off; the starters keep their figures, the men on have their own; the struct, the
// events and the line tell the same, and the same orders at the same frames play the same
// match again.
namespace {

struct ordem_no_minuto {
    int minuto;  // given at the first frame whose clock reads it
    partida_ordem ordem;
};

partida_ordem ordem_c(int tipo, int lado, int formacao, int sai, int entra) {
    partida_ordem o = novo(partida_ordem_iniciar);
    o.tipo = tipo;
    o.lado = lado;
    o.formacao = formacao;
    o.sai = sai;
    o.entra = entra;
    return o;
}

partida_ordem substituicao(int lado, int sai, int entra) {
    return ordem_c(PARTIDA_ORDEM_SUBSTITUICAO, lado, 0, sai, entra);
}

struct partida_com_ordens {
    std::string linha;
    std::vector<partida_evento> trocas;      // its substitution events, from the result
    std::vector<partida_evento> formacoes;   // its changes of shape, from the result
    std::vector<partida_entrada> entraram;
    partida_numeros jogadores[2][11];
    partida_lado lado[2];
    std::vector<partida_estado> depois;      // the state after the frame each order was played in
};

// GCB against EDO from seed 8, stepped to its end with `ordens` given as their minutes come;
// recorded to `gravar` when given.
partida_com_ordens com_ordens(partida_liga* liga, const std::vector<ordem_no_minuto>& ordens,
                              const std::string& gravar = "") {
    partida_confronto c = novo(partida_confronto_iniciar);
    c.mandante = clube(liga, "GCB");
    c.visitante = clube(liga, "EDO");
    c.semente = 8;
    partida_jogo* jogo = nullptr;
    erro_c erro;
    EXPECT_EQ(partida_jogo_abrir(liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
    if (!gravar.empty()) {
        EXPECT_EQ(partida_jogo_gravar(jogo, gravar.c_str(), &erro), PARTIDA_OK) << erro.mensagem;
    }
    partida_com_ordens p;
    std::size_t dadas = 0;
    int segue = 1, a_jogar = 0;
    while (segue) {
        partida_estado e = novo(partida_estado_iniciar);
        partida_jogo_estado(jogo, &e, &erro);
        if (a_jogar > 0) {
            p.depois.push_back(e);
            --a_jogar;
        }
        for (; dadas < ordens.size() && e.minuto >= ordens[dadas].minuto; ++dadas, ++a_jogar)
            EXPECT_EQ(partida_jogo_comandar(jogo, &ordens[dadas].ordem, &erro), PARTIDA_OK) << erro.mensagem;
        partida_jogo_avancar(jogo, 1, &segue, &erro);
    }
    EXPECT_EQ(dadas, ordens.size());
    partida_resultado r = novo(partida_resultado_iniciar);
    EXPECT_EQ(partida_jogo_resultado(jogo, &r, &erro), PARTIDA_OK) << erro.mensagem;
    for (int i = 0; i < r.num_eventos; ++i)
        if (r.eventos[i].tipo == PARTIDA_EVENTO_SUBSTITUICAO)
            p.trocas.push_back(r.eventos[i]);
        else if (r.eventos[i].tipo == PARTIDA_EVENTO_FORMACAO)
            p.formacoes.push_back(r.eventos[i]);
    p.entraram.assign(r.entraram, r.entraram + r.num_entraram);
    std::memcpy(p.jogadores, r.jogadores, sizeof p.jogadores);
    std::memcpy(p.lado, r.lado, sizeof p.lado);
    p.linha = linha_de(r);
    partida_resultado_liberar(&r);
    partida_jogo_fechar(jogo);
    return p;
}

}  // namespace

// A manager changes his side's shape during a stepped match: the order is played at the
// start of the next frame, told as an event (in the C struct and the line), and the same
// orders at the same frames play the same match again; an order that cannot be played is
// refused saying why and leaves the match as it was.
TEST(Biblioteca, AManagerChangesHisSidesShapeDuringAMatch) {
    liga_aberta l;
    const auto com_ordem = [&](int formacao) {
        return com_ordens(l.liga, {{30, ordem_c(PARTIDA_ORDEM_FORMACAO, 0, formacao, 0, 0)}});
    };
    const partida_com_ordens p = com_ordem(1);
    const std::vector<partida_evento>& vistos = p.formacoes;
    const std::string& mudada = p.linha;
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].lado, 0);
    EXPECT_EQ(vistos[0].formacao, 1);
    EXPECT_EQ(vistos[0].minuto, 30);
    EXPECT_NE(mudada.find("\"tipo\":\"formacao\",\"formacao\":1,\"jogadores\":["), std::string::npos) << mudada;
    EXPECT_EQ(com_ordem(1).linha, mudada) << "the same orders at the same frames: the same match";
    EXPECT_NE(com_ordens(l.liga, {}).linha, mudada) << "the shape played is another match";
    // An order for the shape already played is an order all the same: told, and played.
    EXPECT_NE(com_ordem(0).linha.find("\"tipo\":\"formacao\",\"formacao\":0"), std::string::npos);
}

TEST(Biblioteca, AManagerBringsMenOnFromTheBench) {
    liga_aberta l;
    const partida_escalacao casa = escalar(l.liga, clube(l.liga, "GCB"), 0);
    const partida_escalacao fora = escalar(l.liga, clube(l.liga, "EDO"), 0);
    ASSERT_GT(casa.num_jogadores, 10);
    ASSERT_GT(fora.num_goleiros, 1);
    // At 30' the home side goes 4-4-2: its last forward's slot 9 holds a forward still.
    const partida_com_ordens sem_trocas = com_ordens(l.liga, {{30, ordem_c(PARTIDA_ORDEM_FORMACAO, 0, 1, 0, 0)}});
    const std::vector<ordem_no_minuto> ordens = {
        {30, ordem_c(PARTIDA_ORDEM_FORMACAO, 0, 1, 0, 0)},
        {60, substituicao(0, 9, casa.jogadores[10])},
        {60, substituicao(1, 10, fora.goleiros[1])},
    };
    const partida_com_ordens p = com_ordens(l.liga, ordens);
    ASSERT_EQ(p.depois.size(), 3u);
    const int saiu_casa = p.depois[0].jogadores[0][9].cod;  // slot 9 after the change of shape
    EXPECT_NE(saiu_casa, casa.jogadores[10]);

    // The state tells who stands in each place from the frame the order was played in.
    EXPECT_EQ(p.depois[1].jogadores[0][9].cod, casa.jogadores[10]);
    EXPECT_EQ(p.depois[2].jogadores[1][10].cod, fora.goleiros[1]);
    EXPECT_EQ(p.depois[2].jogadores[1][10].goleiro, 1);

    // The events: the man on, then the man off, at the clock the order was played.
    ASSERT_EQ(p.trocas.size(), 2u);
    const struct {
        int lado, entrou, saiu;
    } trocas[] = {{0, casa.jogadores[10], saiu_casa}, {1, fora.goleiros[1], fora.goleiros[0]}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const partida_evento& e = p.trocas[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.lado, trocas[i].lado);
        ASSERT_EQ(e.num_jogadores, 2);
        EXPECT_EQ(e.jogadores[0], trocas[i].entrou);
        EXPECT_EQ(e.jogadores[1], trocas[i].saiu);
        EXPECT_EQ(e.tempo, 2);
        EXPECT_EQ(e.minuto, 60);
        EXPECT_EQ(e.formacao, -1);
        const std::string no_evento = "\"tipo\":\"substituicao\",\"jogadores\":[" + std::to_string(trocas[i].entrou) +
                                      "," + std::to_string(trocas[i].saiu) + "]}";
        EXPECT_EQ(vezes(p.linha, no_evento), 1) << no_evento;
        // The struct's men who came on, in the order they came.
        ASSERT_EQ(p.entraram.size(), 2u);
        const partida_entrada& n = p.entraram[static_cast<std::size_t>(i)];
        EXPECT_EQ(n.lado, trocas[i].lado);
        EXPECT_EQ(n.jogador.cod, trocas[i].entrou);
        EXPECT_EQ(n.sai, trocas[i].saiu);
        EXPECT_EQ(n.jogador.goleiro, i == 1);
        EXPECT_NE(n.jogador.nome[0], '\0');
        EXPECT_EQ(n.tempo * 10000 + n.minuto * 100 + n.segundo, e.tempo * 10000 + e.minuto * 100 + e.segundo);
    }
    // The starters stay in the struct, the men off among them with the figures they had.
    EXPECT_EQ(p.jogadores[0][9].cod, saiu_casa);
    EXPECT_EQ(p.jogadores[1][10].cod, fora.goleiros[0]);
    EXPECT_EQ(vezes(p.linha, "\"entrou\":{\"tempo\":2,\"minuto\":60,"), 2) << p.linha;
    EXPECT_EQ(vezes(p.linha, "\"saiu\":{\"tempo\":2,\"minuto\":60,"), 2) << p.linha;
    // Every man's figures, the starters' and the men's who came on, add up to his side's.
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado);
        int gols = 0, chutes = 0, perdidos = 0, desarmes = 0, impedimentos = 0;
        const auto somar = [&](const partida_numeros& n) {
            gols += n.gols, chutes += n.chutes, perdidos += n.passes_perdidos;
            desarmes += n.desarmes, impedimentos += n.impedimentos;
        };
        for (const partida_numeros& n : p.jogadores[lado]) somar(n);
        for (const partida_entrada& n : p.entraram)
            if (n.lado == lado) somar(n.jogador);
        EXPECT_EQ(gols, p.lado[lado].gols);
        EXPECT_EQ(chutes, p.lado[lado].chutes);
        EXPECT_EQ(perdidos, p.lado[lado].passes_errados);
        EXPECT_EQ(desarmes, p.lado[lado].desarmes);
        EXPECT_EQ(impedimentos, p.lado[lado].impedimentos);
    }
    EXPECT_EQ(com_ordens(l.liga, ordens).linha, p.linha) << "the same orders at the same frames: the same match";

    // Recorded, the orders play again at their frames: in the library and in the program.
    const std::string arquivo =
        (std::filesystem::temp_directory_path() / ("ordens_" + std::to_string(::getpid()) + ".partida")).string();
    EXPECT_EQ(com_ordens(l.liga, ordens, arquivo).linha, p.linha) << "recording changes nothing of the match";
    partida_resultado r = novo(partida_resultado_iniciar);
    erro_c erro;
    ASSERT_EQ(partida_rever(l.liga, arquivo.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_EQ(linha_de(r), p.linha);
    partida_resultado_liberar(&r);
    EXPECT_EQ(saida_do_programa("--sem-tela --rever " + arquivo), p.linha + "\n");
    std::filesystem::remove(arquivo);

    // A match is recorded from its kick-off, once, to a file with a name.
    partida_confronto c = novo(partida_confronto_iniciar);
    c.mandante = clube(l.liga, "GCB");
    c.visitante = clube(l.liga, "EDO");
    partida_jogo* jogo = nullptr;
    ASSERT_EQ(partida_jogo_abrir(l.liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
    const struct {
        const char* caso;
        const char* arquivo;
        int quadros;  // played before it is asked
        const char* motivo;
    } recusas[] = {
        {"no name", "", 0, "arquivo is empty"},
        {"a second time", arquivo.c_str(), 0, "is being recorded already"},
    };
    ASSERT_EQ(partida_jogo_gravar(jogo, arquivo.c_str(), &erro), PARTIDA_OK) << erro.mensagem;
    for (const auto& k : recusas) {
        SCOPED_TRACE(k.caso);
        int segue = 0;
        partida_jogo_avancar(jogo, k.quadros, &segue, &erro);
        EXPECT_EQ(partida_jogo_gravar(jogo, k.arquivo, &erro), PARTIDA_ERRO_ARGUMENTO);
        EXPECT_NE(std::string(erro.mensagem).find(k.motivo), std::string::npos) << erro.mensagem;
    }
    EXPECT_EQ(partida_jogo_gravar(nullptr, arquivo.c_str(), &erro), PARTIDA_ERRO_ARGUMENTO);
    // Closed without its result, the match leaves no file.
    partida_jogo_fechar(jogo);
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    // Once a frame is played, it is too late.
    ASSERT_EQ(partida_jogo_abrir(l.liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
    int segue = 0;
    partida_jogo_avancar(jogo, 1, &segue, &erro);
    EXPECT_EQ(partida_jogo_gravar(jogo, arquivo.c_str(), &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_NE(std::string(erro.mensagem).find("this one has been played"), std::string::npos) << erro.mensagem;
    partida_jogo_fechar(jogo);
    EXPECT_NE(p.linha, sem_trocas.linha);
    EXPECT_TRUE(sem_trocas.entraram.empty());
    EXPECT_EQ(vezes(sem_trocas.linha, "\"entrou\""), 0);
}

// A substitution that cannot be played is refused saying why, judged as the orders given
// before it will have left the side: a man an order waiting brings on cannot come on again,
// nor a man it takes off, nor a sixth man. None refused is kept.
TEST(Biblioteca, ASubstitutionThatCannotBePlayedIsRefused) {
    liga_aberta l;
    partida_confronto c = novo(partida_confronto_iniciar);
    c.mandante = clube(l.liga, "GCB");
    c.visitante = clube(l.liga, "EDO");
    const partida_escalacao casa = escalar(l.liga, c.mandante, 0);
    const partida_escalacao fora = escalar(l.liga, c.visitante, 0);
    ASSERT_GE(casa.num_jogadores, 15);
    ASSERT_GE(casa.num_goleiros, 2);
    partida_jogo* jogo = nullptr;
    erro_c erro;
    ASSERT_EQ(partida_jogo_abrir(l.liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
    const std::string banco = std::to_string(casa.jogadores[10]), titular = std::to_string(casa.jogadores[3]);
    const std::string goleiro = std::to_string(casa.goleiros[0]), reserva = std::to_string(casa.goleiros[1]);
    // Two orders wait: the bench's first man on for slot 3, then the home keeper off.
    for (const partida_ordem& o : {substituicao(0, 3, casa.jogadores[10]), substituicao(0, 10, casa.goleiros[1])})
        ASSERT_EQ(partida_jogo_comandar(jogo, &o, &erro), PARTIDA_OK) << erro.mensagem;
    const struct {
        partida_ordem o;
        std::string motivo;
    } casos[] = {
        {substituicao(2, 3, casa.jogadores[11]), "side 2 is none: 0 home, 1 away"},
        {substituicao(0, 11, casa.jogadores[11]), "slot 11 is none: outfield 0..9, the keeper 10"},
        {substituicao(0, -1, casa.jogadores[11]), "slot -1 is none: outfield 0..9, the keeper 10"},
        {substituicao(0, 4, 99999), "player 99999 is not in side 0's squad"},
        {substituicao(0, 4, fora.jogadores[12]), "player " + std::to_string(fora.jogadores[12]) + " is not in side 0's squad"},
        {substituicao(0, 4, casa.jogadores[5]), "player " + std::to_string(casa.jogadores[5]) + " is on the pitch already"},
        {substituicao(0, 4, casa.jogadores[10]), "player " + banco + " is on the pitch already"},
        {substituicao(0, 4, casa.jogadores[3]), "player " + titular + " has gone off: he cannot come back"},
        {substituicao(0, 10, casa.goleiros[0]), "player " + goleiro + " has gone off: he cannot come back"},
        {substituicao(0, 10, casa.jogadores[11]),
         "player " + std::to_string(casa.jogadores[11]) + " is an outfielder: only a keeper replaces the keeper"},
        {substituicao(0, 4, casa.goleiros[0]), "player " + goleiro + " is a keeper: only an outfielder replaces an outfielder"},
        {ordem_c(7, 0, 0, 4, casa.jogadores[11]), "tipo: 7 is no order"},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(partida_jogo_comandar(jogo, &k.o, &erro), PARTIDA_ERRO_ARGUMENTO) << k.motivo;
        EXPECT_EQ(erro.mensagem ? std::string(erro.mensagem) : "", k.motivo);
    }
    // Three more make five; a sixth waits in vain, while the other side has its own five.
    for (int i = 11; i <= 13; ++i) {
        const partida_ordem o = substituicao(0, i - 6, casa.jogadores[i]);
        ASSERT_EQ(partida_jogo_comandar(jogo, &o, &erro), PARTIDA_OK) << erro.mensagem;
    }
    const partida_ordem sexta = substituicao(0, 9, casa.jogadores[14]);
    EXPECT_EQ(partida_jogo_comandar(jogo, &sexta, &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_STREQ(erro.mensagem, "side 0 has made its 5 substitutions");
    const partida_ordem outro_lado = substituicao(1, 9, fora.jogadores[10]);
    EXPECT_EQ(partida_jogo_comandar(jogo, &outro_lado, &erro), PARTIDA_OK) << erro.mensagem;
    int segue = 1;
    while (segue) partida_jogo_avancar(jogo, 1000, &segue, &erro);
    partida_resultado r = novo(partida_resultado_iniciar);
    ASSERT_EQ(partida_jogo_resultado(jogo, &r, &erro), PARTIDA_OK);
    EXPECT_EQ(r.num_entraram, 6);
    int trocas = 0;
    for (int i = 0; i < r.num_eventos; ++i) trocas += r.eventos[i].tipo == PARTIDA_EVENTO_SUBSTITUICAO;
    EXPECT_EQ(trocas, 6);
    EXPECT_EQ(vezes(linha_de(r), "\"entrou\":"), 6);
    partida_resultado_liberar(&r);
    partida_jogo_fechar(jogo);
}

// A match left before full time is no result, and its line says so.
TEST(Biblioteca, AMatchEndedEarlyIsInterrupted) {
    liga_aberta l;
    const partida_confronto c{sizeof(partida_confronto), clube(l.liga, "GCB"), clube(l.liga, "EDO"), {0, 0}, 2, {}};
    for (const int quadros : {0, 5000}) {
        SCOPED_TRACE(quadros);
        partida_jogo* jogo = nullptr;
        erro_c erro;
        ASSERT_EQ(partida_jogo_abrir(l.liga, &c, &jogo, &erro), PARTIDA_OK) << erro.mensagem;
        int segue = 0;
        ASSERT_EQ(partida_jogo_avancar(jogo, quadros, &segue, &erro), PARTIDA_OK);
        EXPECT_EQ(segue, 1);
        partida_resultado r = novo(partida_resultado_iniciar);
        ASSERT_EQ(partida_jogo_resultado(jogo, &r, &erro), PARTIDA_OK) << erro.mensagem;
        EXPECT_EQ(r.terminou, 0);
        EXPECT_NE(std::string(r.json, r.json_tamanho).find("\"interrompida\""), std::string::npos);
        partida_resultado_liberar(&r);
        ASSERT_EQ(partida_jogo_avancar(jogo, 10, &segue, &erro), PARTIDA_OK);
        EXPECT_EQ(segue, 0);
        partida_jogo_fechar(jogo);
    }
    partida_jogo* jogo = reinterpret_cast<partida_jogo*>(1);
    EXPECT_EQ(partida_jogo_abrir(l.liga, nullptr, &jogo, nullptr), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_EQ(jogo, nullptr);
}

// A match the library records is one the program plays again, and the library plays the
// program's recordings (a pairing's and the day's fixture's) as the program does. A
// recording is outside input: what is none is refused with the reason.
TEST(Biblioteca, RecordingsPlayAgainAsTheProgramPlaysThem) {
    liga_aberta l;
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("partida_gravacoes_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const std::string nossa = (pasta / "nossa.partida").string(), deles = (pasta / "deles.partida").string();
    const int casa = clube(l.liga, "GCB"), fora = clube(l.liga, "EDO");
    const partida_confronto c{sizeof(partida_confronto), casa, fora, {1, 2}, 12, {nullptr, nullptr}};
    partida_resultado r = novo(partida_resultado_iniciar);
    erro_c erro;
    ASSERT_EQ(partida_gravar(l.liga, &c, nossa.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
    const std::string linha = linha_de(r);
    partida_resultado_liberar(&r);
    EXPECT_EQ(linha, jogar(l.liga, casa, fora, 1, 2, 12));
    EXPECT_EQ(linha + "\n", saida_do_programa("--sem-tela --rever " + nossa));
    ASSERT_EQ(partida_rever(l.liga, nossa.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_EQ(linha_de(r), linha);
    EXPECT_EQ(r.terminou, 1);
    partida_resultado_liberar(&r);

    for (const char* pedido : {"--semente 4 --mandante FLJ --visitante GCB --formacoes 2,0", "--semente 3"}) {
        SCOPED_TRACE(pedido);
        const std::string programa = saida_do_programa("--sem-tela --gravar " + deles + " " + pedido);
        ASSERT_EQ(partida_rever(l.liga, deles.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
        EXPECT_EQ(linha_de(r) + "\n", programa);
        partida_resultado_liberar(&r);
    }

    // Cut short, as a program stopped by force leaves one: it plays up to there.
    {
        std::ifstream f(nossa, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::ofstream(deles, std::ios::binary) << bytes.substr(0, bytes.size() - 12);
    }
    ASSERT_EQ(partida_rever(l.liga, deles.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_EQ(r.terminou, 0);
    EXPECT_NE(linha_de(r).find("\"interrompida\""), std::string::npos);
    partida_resultado_liberar(&r);

    std::ofstream(deles, std::ios::binary) << "not a recording at all";
    struct recusa {
        std::string arquivo;
        const char* motivo;
    };
    for (const recusa& k : {recusa{(pasta / "none").string(), "none"}, recusa{deles, "deles.partida"},
                            recusa{"data/config/times.txt", "times.txt"}}) {
        EXPECT_EQ(partida_rever(l.liga, k.arquivo.c_str(), &r, &erro), PARTIDA_ERRO_GRAVACAO) << k.arquivo;
        EXPECT_NE(std::string(erro.mensagem).find(k.motivo), std::string::npos) << erro.mensagem;
        EXPECT_EQ(r.json, nullptr);
    }
    // Nothing the user owns is written over: the league's files, a file that is no recording.
    for (const std::string& alvo : {std::string("data/config/times.txt"), deles}) {
        EXPECT_EQ(partida_gravar(l.liga, &c, alvo.c_str(), &r, &erro), PARTIDA_ERRO_GRAVACAO) << alvo;
        EXPECT_EQ(r.json, nullptr);
    }
    std::ifstream f(deles);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()),
              "not a recording at all");
    partida_escalacao e = escalar(l.liga, casa, 1);
    const partida_confronto com_elenco{sizeof(partida_confronto), casa, fora, {1, 2}, 12, {&e, nullptr}};
    EXPECT_EQ(partida_gravar(l.liga, &com_elenco, nossa.c_str(), &r, &erro), PARTIDA_ERRO_ARGUMENTO);
    fs::remove_all(pasta);
}

// A recording is asked for by its file's name, and what cannot be written is refused with
// its reason, leaving nothing behind and holding nothing (on a full disk, twenty times
// over: not a descriptor more), the library printing nothing; a league file it lacks (its
// rules profile) is not made under any spelling of its name.
TEST(Biblioteca, ARecordingThatCannotBeWrittenIsRefusedLeavingAndHoldingNothing) {
    namespace fs = std::filesystem;
    const fs::path pasta = copia_da_liga("gravar_recusas");
    partida_liga* liga = nullptr;
    erro_c erro;
    ASSERT_EQ(partida_liga_abrir(pasta.c_str(), &liga, &erro), PARTIDA_OK) << erro.mensagem;
    partida_confronto c = novo(partida_confronto_iniciar);
    c.mandante = clube(liga, "GCB");
    c.visitante = clube(liga, "EDO");
    c.formacao[0] = 1;
    c.formacao[1] = 2;
    c.semente = 12;
    partida_resultado r = novo(partida_resultado_iniciar);
    EXPECT_EQ(partida_gravar(liga, &c, "", &r, &erro), PARTIDA_ERRO_ARGUMENTO);
    EXPECT_NE(std::string(erro.mensagem).find("arquivo is empty"), std::string::npos) << erro.mensagem;
    EXPECT_EQ(r.json, nullptr);

    const std::string perfil = (pasta / "data/config/regras.txt").string();
    for (const std::string& alvo : {perfil, (pasta / "data/./config/regras.txt").string()}) {
        EXPECT_EQ(partida_gravar(liga, &c, alvo.c_str(), &r, &erro), PARTIDA_ERRO_GRAVACAO) << alvo;
        EXPECT_NE(std::string(erro.mensagem).find("it is the league's file"), std::string::npos) << erro.mensagem;
        EXPECT_FALSE(fs::exists(perfil)) << "the league has a rules profile now";
    }

    const std::string alvo = (pasta / "cheio.partida").string();
    // 0: at its opening; a byte short of the whole recording: its header written, at its close.
    ASSERT_EQ(partida_gravar(liga, &c, alvo.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
    partida_resultado_liberar(&r);
    const rlim_t inteira = fs::file_size(alvo);
    fs::remove(alvo);
    for (const rlim_t limite : {rlim_t{0}, inteira - 1}) {
        SCOPED_TRACE("files of at most " + std::to_string(limite) + " bytes");
        const int descritores = jogo::descritores_abertos();
        std::vector<int> codigos;
        std::string mensagem;
        jogo::erros_capturados erros;
        for (int vez = 0; vez < 20; ++vez) {
            jogo::limite_de_arquivo cheio(limite);
            codigos.push_back(partida_gravar(liga, &c, alvo.c_str(), &r, &erro));
            mensagem = erro.mensagem;
        }
        EXPECT_EQ(erros.texto(), "");
        EXPECT_EQ(jogo::descritores_abertos(), descritores);
        EXPECT_EQ(codigos, std::vector<int>(20, PARTIDA_ERRO_GRAVACAO));
        EXPECT_NE(mensagem.find("cannot write the recording " + alvo + ": File too large"), std::string::npos)
            << mensagem;
        EXPECT_EQ(r.json, nullptr);
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
        EXPECT_EQ(nomes, std::vector<std::string>{"data"}) << "a file was left behind";
    }
    partida_liga_fechar(liga);
    fs::remove_all(pasta);
}

// A recording of the day's fixture plays the fixture the league was opened with: a fixture
// file changed since is refused, not played as another match under the recording's name.
TEST(Biblioteca, ARecordingOfTheDaysFixtureNeedsTheFixtureTheLeagueWasOpenedWith) {
    const std::filesystem::path pasta = copia_da_liga("lista_mudada");
    const std::string gravacao = (pasta / "dia.partida").string();
    const std::string programa =
        saida_do_programa("-C " + pasta.string() + " --sem-tela --semente 3 --gravar " + gravacao);
    partida_liga* liga = nullptr;
    erro_c erro;
    ASSERT_EQ(partida_liga_abrir(pasta.c_str(), &liga, &erro), PARTIDA_OK) << erro.mensagem;
    partida_resultado r = novo(partida_resultado_iniciar);
    ASSERT_EQ(partida_rever(liga, gravacao.c_str(), &r, &erro), PARTIDA_OK) << erro.mensagem;
    EXPECT_EQ(linha_de(r) + "\n", programa);
    partida_resultado_liberar(&r);
    std::ofstream(pasta / "data/config/lista.txt", std::ios::app) << "\n";
    EXPECT_EQ(partida_rever(liga, gravacao.c_str(), &r, &erro), PARTIDA_ERRO_GRAVACAO);
    EXPECT_NE(std::string(erro.mensagem).find("changed since it was opened"), std::string::npos) << erro.mensagem;
    partida_liga_fechar(liga);
    std::filesystem::remove_all(pasta);
}

}  // namespace
