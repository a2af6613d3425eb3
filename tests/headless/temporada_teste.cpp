// A small division's season played by the real program: the same output for any
// number of worker processes, the fixture list and the table its matches give, every
// match the one its printed seed plays alone, projections that add up, and the
// refusals (broken data before any match, a worker that dies).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "estado_teste.h"
#include "arquivos_teste.h"
#include "comum/json.h"
#include "liga_teste.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "escrita.h"
#include "quadro/partida_sem_tela.h"
#include "temporada/calendario.h"
#include "temporada/projecao.h"
#include "temporada/tabela.h"
#include "temporada/temporada.h"

extern char** environ;

namespace jogo {
namespace {

std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

struct execucao {
    int status;
    std::string saida, erros;
};

// The program as a user runs it, its two streams kept apart.
execucao rodar(const std::string& pasta, const std::string& argumentos, const std::string& entrada = "") {
    const std::string saida = pasta + "/saida.txt", erros = pasta + "/erros.txt", in = pasta + "/entrada.txt";
    std::ofstream(in, std::ios::binary) << entrada;
    const std::string comando =
        "'" + programa_do_build("partida") + "' " + argumentos + " >'" + saida + "' 2>'" + erros + "' <'" + in + "'";
    const int s = std::system(comando.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, ler_bytes(saida), ler_bytes(erros)};
}

// Four clubs in division 1 (the rest of the test league is in division 2); the
// faster players further down the list, so the matches are not all alike. Club 1's
// name has an accent the screen folds: "Grêmio 1" there, "Gremio 1" on the screen, and
// "Grêmio 1" wherever the program writes it.
void quatro_clubes(liga_teste& liga) {
    for (int k = 0; k < 4; ++k) liga_teste::trocar_token(liga.times[k], 12, "1");
    liga_teste::trocar_token(liga.times[1], 2, "Gr\xEAmio_1");
    for (int i = 0; i < 80; ++i)
        liga_teste::trocar_token(liga.jogadores[i], 10, std::to_string(60 + 40 * (i / 20)));
    liga.gravar();
}

struct partida_impressa {
    int rodada = 0;
    unsigned semente = 0;
    std::string mandante, visitante;
    clube_tabela clubes[2];  // "clubes": each side's code and name as the league spells it
    placar gols{};
    std::string resultado;  // the line without "rodada": the match's own line
};

// A season's match line read as JSON: "rodada" first, then the match's own line.
partida_impressa ler_partida(const std::string& linha) {
    partida_impressa p;
    valor_json v;
    leitor_json leitor(linha);
    const bool lida = leitor.ler(v) && v.tipo == valor_json::OBJETO && v.membros.size() > 2 &&
                      v.membros[0].first == "rodada" && v.membros[1].first == "semente";
    EXPECT_TRUE(lida) << leitor.erro << ": " << linha;
    if (!lida) return p;
    const auto numero = [&](const char* nome) {
        const valor_json* c = v[nome];
        EXPECT_TRUE(c && c->tipo == valor_json::NUMERO) << nome << ": " << linha;
        return c && c->tipo == valor_json::NUMERO ? c->numero : -1.0;
    };
    const auto texto = [&](const char* nome) {
        const valor_json* c = v[nome];
        EXPECT_TRUE(c && c->tipo == valor_json::TEXTO) << nome << ": " << linha;
        return c ? c->texto : std::string();
    };
    p.rodada = static_cast<int>(numero("rodada"));
    p.semente = static_cast<unsigned>(numero("semente"));
    p.mandante = texto("mandante");
    p.visitante = texto("visitante");
    const valor_json* clubes = v["clubes"];
    EXPECT_TRUE(clubes) << linha;
    for (int lado = 0; lado < 2 && clubes; ++lado) {
        const valor_json* c = (*clubes)[lado == 0 ? "mandante" : "visitante"];
        EXPECT_TRUE(c && (*c)["cod"] && (*c)["nome"]) << linha;
        if (c && (*c)["cod"] && (*c)["nome"])
            p.clubes[lado] = {static_cast<int>((*c)["cod"]->numero), (*c)["nome"]->texto};
    }
    const valor_json* placar = v["placar"];
    EXPECT_TRUE(placar && placar->itens.size() == 2) << linha;
    if (placar && placar->itens.size() == 2)
        p.gols = {static_cast<int>(placar->itens[0].numero), static_cast<int>(placar->itens[1].numero)};
    // The match's own line is the rest after "rodada".
    p.resultado = "{" + linha.substr(linha.find(",\"semente\":") + 1);
    return p;
}

// A live process whose parent is `pai`, or 0.
pid_t filho_de(pid_t pai) {
    std::error_code e;
    for (const auto& d : std::filesystem::directory_iterator("/proc", e)) {
        const std::string nome = d.path().filename().string();
        if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = ler_bytes(d.path().string() + "/stat");
        const std::size_t fecha = stat.rfind(')');
        if (fecha == std::string::npos) continue;
        char estado = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + fecha + 1, " %c %d", &estado, &ppid) == 2 && ppid == pai && estado != 'Z')
            return static_cast<pid_t>(std::stoi(nome));
    }
    return 0;
}

class TemporadaPequena : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        liga = new liga_teste;
        quatro_clubes(*liga);
        um = new execucao(rodar(liga->raiz, "-C '" + liga->raiz + "' --temporada --semente 11 -j 1"));
        dois = new execucao(rodar(liga->raiz, "-C '" + liga->raiz + "' --temporada --semente 11 -j 2"));
        processos = new execucao(rodar(liga->raiz, "-C '" + liga->raiz + "' --temporada --semente 11 -j 2 --processos"));
    }
    static void TearDownTestSuite() {
        delete um;
        delete dois;
        delete processos;
        delete liga;
    }
    static liga_teste* liga;
    static execucao *um, *dois, *processos;
};
liga_teste* TemporadaPequena::liga = nullptr;
execucao* TemporadaPequena::um = nullptr;
execucao* TemporadaPequena::dois = nullptr;
execucao* TemporadaPequena::processos = nullptr;

// One thread, two threads, two worker processes: the same output.
TEST_F(TemporadaPequena, TheSameOutputOnOneOrTwoThreadsOrInProcesses) {
    ASSERT_EQ(um->status, 0) << um->erros;
    ASSERT_EQ(dois->status, 0) << dois->erros;
    ASSERT_EQ(processos->status, 0) << processos->erros;
    EXPECT_EQ(um->saida, dois->saida);
    EXPECT_EQ(um->saida, processos->saida);
    EXPECT_EQ(linhas(um->saida).size(), 13u) << um->saida;
    // The final table as text on stderr, and no progress bar off a terminal.
    EXPECT_NE(um->erros.find("Pts"), std::string::npos) << um->erros;
    EXPECT_NE(um->erros.find("Grêmio 1"), std::string::npos) << um->erros;
    EXPECT_EQ(um->erros.find('\r'), std::string::npos);
}

TEST_F(TemporadaPequena, MatchesInFixtureOrderThenTheTableOfThem) {
    ASSERT_EQ(um->status, 0) << um->erros;
    const std::vector<std::string> saida = linhas(um->saida);
    ASSERT_EQ(saida.size(), 13u);
    // The names as the league spells them: the only spelling the program writes.
    const std::vector<std::string> escritos{"Clube 0", "Grêmio 1", "Clube 2", "Clube 3"};
    const std::vector<confronto> jogos = calendario(4);
    std::vector<placar> placares;
    // The table names each club as the match lines' "clubes" do: a game joins them.
    std::vector<clube_tabela> clubes(4);
    int gols = 0;
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const partida_impressa p = ler_partida(saida[i]);
        EXPECT_EQ(p.rodada, jogos[i].rodada);
        EXPECT_EQ(p.semente, semente_da_partida(11, static_cast<int>(i)));
        EXPECT_EQ(p.mandante, escritos[jogos[i].mandante]);
        EXPECT_EQ(p.visitante, escritos[jogos[i].visitante]);
        EXPECT_EQ(p.mandante, p.clubes[0].nome) << "one spelling of a club in a line";
        EXPECT_EQ(p.visitante, p.clubes[1].nome) << "one spelling of a club in a line";
        clubes[jogos[i].mandante] = p.clubes[0];
        clubes[jogos[i].visitante] = p.clubes[1];
        placares.push_back(p.gols);
        gols += p.gols.mandante + p.gols.visitante;
    }
    EXPECT_GT(gols, 0) << "a season without a goal tells little about the table";
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(clubes[c].cod, c + 1) << "club " << c;
        EXPECT_EQ(clubes[c].nome, escritos[c]) << "club " << c;
    }

    const std::vector<linha_tabela> tabela = classificar(clubes, jogos, placares);
    EXPECT_EQ(saida.back(), tabela_json(tabela));
    int jogados = 0, pro = 0, contra = 0;
    for (const linha_tabela& l : tabela) {
        EXPECT_EQ(l.jogos, 6);
        EXPECT_EQ(l.pontos, 3 * l.vitorias + l.empates);
        jogados += l.jogos;
        pro += l.gols_pro;
        contra += l.gols_contra;
    }
    EXPECT_EQ(jogados, 2 * 12);
    EXPECT_EQ(pro, contra);
    EXPECT_EQ(pro, gols);
}

TEST_F(TemporadaPequena, EachMatchIsTheOnePlayedAloneFromItsSeed) {
    ASSERT_EQ(um->status, 0) << um->erros;
    const std::vector<std::string> saida = linhas(um->saida);
    const std::vector<confronto> jogos = calendario(4);
    ASSERT_EQ(saida.size(), jogos.size() + 1);

    // Every match again in this process, from memory over the league read once.
    ler_liga(lg, liga->raiz);
    std::vector<partida_do_dia> partidas;
    for (const confronto& j : jogos)
        partidas.push_back(
            dia_de_jogo(j.mandante, j.visitante, escalar_clube(lg, j.mandante), escalar_clube(lg, j.visitante)));
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const partida_impressa p = ler_partida(saida[i]);
        opcoes_partida o;
        o.semente = p.semente;
        o.partida = &partidas[i];
        EXPECT_EQ(jogar_sem_tela(pt, lg, o).json, p.resultado) << "match " << i + 1;
    }

    // Two of them as the day's fixture of a league folder, by the program alone.
    for (std::size_t i : {std::size_t{2}, jogos.size() - 1}) {
        const partida_impressa p = ler_partida(saida[i]);
        liga->gravar_arquivo("lista.txt", gerador::texto_partida(partidas[i]));
        const execucao sozinha =
            rodar(liga->raiz, "-C '" + liga->raiz + "' --sem-tela --semente " + std::to_string(p.semente));
        EXPECT_EQ(sozinha.status, 0) << sozinha.erros;
        EXPECT_EQ(sozinha.saida, p.resultado + "\n") << "match " << i + 1;
    }
    liga->gravar_arquivo("lista.txt", liga->lista);
}

TEST_F(TemporadaPequena, ProjectionsOfSeveralRunsAddUp) {
    const std::string c = "-C '" + liga->raiz + "' -j 2 --temporadas ";
    const execucao a = rodar(liga->raiz, c + "2 --semente 11");
    const execucao b = rodar(liga->raiz, c + "1 --semente 13");
    const execucao tudo = rodar(liga->raiz, c + "3 --semente 11");
    ASSERT_EQ(a.status, 0) << a.erros;
    ASSERT_EQ(b.status, 0) << b.erros;
    ASSERT_EQ(tudo.status, 0) << tudo.erros;
    const std::vector<std::string> la = linhas(a.saida), lb = linhas(b.saida), lt = linhas(tudo.saida);
    ASSERT_EQ(la.size(), 3u);
    ASSERT_EQ(lb.size(), 2u);
    ASSERT_EQ(lt.size(), 4u);
    // Season 11 is the one --temporada played; the three seasons' tables are the two runs'.
    EXPECT_EQ(la[0], linhas(um->saida).back());
    EXPECT_EQ(lt[0], la[0]);
    EXPECT_EQ(lt[1], la[1]);
    EXPECT_EQ(lt[2], lb[0]);
    EXPECT_EQ(lt[3].rfind("{\"projecao\":{\"divisao\":1,\"temporadas\":3,", 0), 0u) << lt[3];

    // The two runs' whole outputs, tables and all, add up to the three seasons'.
    const execucao junta = rodar(liga->raiz, "--juntar", a.saida + b.saida);
    EXPECT_EQ(junta.status, 0) << junta.erros;
    EXPECT_EQ(junta.saida, lt[3] + "\n");

    // One run's output fed twice counts no season twice.
    const execucao duas_vezes = rodar(liga->raiz, "--juntar", a.saida + a.saida);
    EXPECT_EQ(duas_vezes.status, 1);
    EXPECT_NE(duas_vezes.erros.find("line 6 of the input: seeds 11-12, counted by the lines before too"),
              std::string::npos)
        << duas_vezes.erros;

    const execucao torta = rodar(liga->raiz, "--juntar", a.saida + "{\"projecao\":{}}\n");
    EXPECT_EQ(torta.status, 1);
    EXPECT_NE(torta.erros.find("line 4 of the input"), std::string::npos) << torta.erros;
}

// A colour name the game does not know plays as black; the program says so on stderr in
// one line naming the file (as the user finds it from where he typed -C), the record and
// the field: once for a match, and once for a season however many matches its workers play.
TEST(AvisosDaLiga, AnUnknownColourIsSaidOnceByAMatchAndBySeasons) {
    liga_teste liga;
    quatro_clubes(liga);
    liga_teste::trocar_token(liga.times[2], 10, "clPurpleish");
    liga.gravar();
    const std::string aviso =
        "partida: " + liga.raiz + "/data/config/times.txt: record 3, field cor2: \"clPurpleish\" is no colour name of the game";
    const struct {
        const char* opcoes;
        std::size_t linhas;  // on standard output
    } MODOS[] = {
        {"--sem-tela --semente 3", 1},
        {"--sem-tela --semente 3 --mandante 3 --visitante 1", 1},
        {"--temporada --semente 3 -j 2", 13},
        {"--temporadas 2 --semente 3 -j 2", 3},
    };
    for (const auto& m : MODOS) {
        SCOPED_TRACE(m.opcoes);
        const execucao r = rodar(liga.raiz, "-C '" + liga.raiz + "' " + m.opcoes);
        EXPECT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(linhas(r.saida).size(), m.linhas);
        int ditos = 0;
        for (const std::string& l : linhas(r.erros))
            if (l.find("clPurpleish") != std::string::npos) {
                ++ditos;
                EXPECT_EQ(l.rfind(aviso, 0), 0u) << l;
            }
        EXPECT_EQ(ditos, 1) << r.erros;
    }
}

TEST(TemporadaRecusas, BrokenDataWrongOptionsAndAKilledWorker) {
    liga_teste liga;
    quatro_clubes(liga);
    const std::string c = "-C '" + liga.raiz + "' --temporada --semente 3 ";

    execucao r = rodar(liga.raiz, c + "--divisao 7");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("division 7 has no club in data/config/times.txt"), std::string::npos) << r.erros;
    liga_teste::trocar_token(liga.times[30], 12, "7");
    liga.gravar();
    r = rodar(liga.raiz, c + "--divisao 7");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("division 7 has one club in data/config/times.txt"), std::string::npos) << r.erros;
    liga_teste::trocar_token(liga.times[30], 12, "2");
    liga.gravar();

    // A starter the rules cannot move: refused with the reader's message, nothing played.
    liga_teste::trocar_token(liga.jogadores[65], 10, "400");
    liga.gravar();
    r = rodar(liga.raiz, c);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.saida, "");
    EXPECT_NE(r.erros.find("jogadores.txt"), std::string::npos) << r.erros;
    EXPECT_NE(r.erros.find("record 66, field velocidade"), std::string::npos) << r.erros;
    liga_teste::trocar_token(liga.jogadores[65], 10, "180");

    // A club without a keeper cannot field a side; its name is said in UTF-8, as every
    // message says names (the file holds Latin-1).
    for (int g = 6; g < 9; ++g) liga_teste::trocar_token(liga.goleiros[g], 18, "39");
    const std::string antes = liga.times[2];
    liga_teste::trocar_token(liga.times[2], 2, "Gra\xE7" "a_2");
    liga.gravar();
    r = rodar(liga.raiz, c);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("club 2 (Gra\xC3\xA7""a 2) has no goalkeeper"), std::string::npos) << r.erros;
    for (int g = 6; g < 9; ++g) liga_teste::trocar_token(liga.goleiros[g], 18, "3");
    liga.times[2] = antes;
    liga.gravar();

    for (const char* errada : {"--temporadas 0", "-j 0", "--divisao -1", "--temporada --juntar"}) {
        r = rodar(liga.raiz, c + errada);
        EXPECT_EQ(r.status, 2) << errada;
    }

    // A worker process killed mid-match: the run stops with status 1 and says which match.
    const std::string saida = liga.raiz + "/morre.txt", erros = liga.raiz + "/morre_erros.txt";
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, 2, erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args{programa_do_build("partida"), "-C", liga.raiz, "--temporadas", "50", "-j", "1", "--semente", "3", "--processos"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A signal sent from outside lands anywhere in the worker; the address sanitizer's
    // own handler for it may then wait for a lock the worker held, and the worker hangs
    // instead of dying (seen under load). The sanitizer leaves the signal alone here.
    std::vector<std::string> ambiente;
    const char* asan = std::getenv("ASAN_OPTIONS");
    ambiente.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "handle_segv=0");
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) ambiente.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : ambiente) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t programa = 0;
    ASSERT_EQ(posix_spawn(&programa, args[0].c_str(), &acoes, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&acoes);
    // A worker found may end by itself before the signal lands: then the next one is hit.
    int status = 0;
    bool terminou = false;
    for (int tentativa = 0; tentativa < 20000 && !terminou; ++tentativa) {
        if (const pid_t filho = filho_de(programa)) kill(filho, SIGSEGV);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        terminou = waitpid(programa, &status, WNOHANG) == programa;
    }
    if (!terminou) {
        kill(programa, SIGKILL);
        waitpid(programa, &status, 0);
        FAIL() << "the season went on with its workers killed";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::string mensagem = ler_bytes(erros);
#ifdef PARTIDA_SANITIZE
    // Under the sanitizers the worker catches the signal itself and ends with status 1.
    EXPECT_TRUE(mensagem.find("was killed by signal 11") != std::string::npos ||
                mensagem.find("exited with status 1") != std::string::npos)
        << mensagem;
#else
    EXPECT_NE(mensagem.find("was killed by signal 11"), std::string::npos) << mensagem;
#endif
    EXPECT_EQ(ler_bytes(saida).find("projecao"), std::string::npos);
}

}  // namespace
}  // namespace jogo
