// A division's season: fixture list, table, and the worker processes that play it.
#include "temporada/temporada.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/tabelas.h"
#include "quadro/partida_sem_tela.h"
#include "quadro/sumula.h"

namespace jogo {

std::vector<confronto> calendario(int n) {
    std::vector<confronto> jogos;
    if (n < 2) return jogos;
    // An odd list gets a phantom club: whoever meets it rests that round.
    const int m = n + n % 2;
    jogos.reserve(static_cast<std::size_t>(m) * (m - 1));
    for (int r = 0; r < m - 1; ++r) {
        // Club 0 stays put, the others turn one place a round; place i meets m-1-i.
        std::vector<int> lugar(m, 0);
        for (int k = 1; k < m; ++k) lugar[k] = 1 + (k - 1 + r) % (m - 1);
        for (int i = 0; i < m / 2; ++i) {
            int casa = lugar[i], fora = lugar[m - 1 - i];
            // Club 0 swaps venue every round; a turning club's venue goes with the pair it
            // stands in, and it changes pair every round, so venues mostly alternate.
            if (i == 0 ? r % 2 != 0 : i % 2 != 0) std::swap(casa, fora);
            if (casa < n && fora < n) jogos.push_back({r + 1, casa, fora});
        }
    }
    const std::size_t turno = jogos.size();
    for (std::size_t j = 0; j < turno; ++j) {
        const confronto ida = jogos[j];
        jogos.push_back({ida.rodada + m - 1, ida.visitante, ida.mandante});
    }
    return jogos;
}

std::uint32_t semente_da_partida(std::uint32_t semente, int indice) {
    std::uint64_t z =
        (static_cast<std::uint64_t>(semente) << 32 | static_cast<std::uint32_t>(indice)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

namespace {

void anotar(linha_tabela& l, int pro, int contra) {
    ++l.jogos;
    l.gols_pro += pro;
    l.gols_contra += contra;
    l.saldo = l.gols_pro - l.gols_contra;
    if (pro > contra) {
        ++l.vitorias;
        l.pontos += 3;
    } else if (pro == contra) {
        ++l.empates;
        l.pontos += 1;
    } else {
        ++l.derrotas;
    }
}

}  // namespace

std::size_t largura_utf8(const std::string& s) {
    std::size_t n = 0;
    for (const unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string alinhado(const std::string& s, std::size_t largura) {
    const std::size_t n = largura_utf8(s);
    return n >= largura ? s : s + std::string(largura - n, ' ');
}

std::vector<linha_tabela> classificar(const std::vector<std::string>& nomes, const std::vector<confronto>& jogos,
                                      const std::vector<placar>& placares) {
    std::vector<linha_tabela> t(nomes.size());
    for (std::size_t c = 0; c < nomes.size(); ++c) {
        t[c] = linha_tabela{};
        t[c].clube = static_cast<int>(c);
        t[c].nome = nomes[c];
    }
    for (std::size_t i = 0; i < jogos.size() && i < placares.size(); ++i) {
        anotar(t[jogos[i].mandante], placares[i].mandante, placares[i].visitante);
        anotar(t[jogos[i].visitante], placares[i].visitante, placares[i].mandante);
    }
    std::sort(t.begin(), t.end(), [](const linha_tabela& a, const linha_tabela& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.saldo != b.saldo) return a.saldo > b.saldo;
        if (a.gols_pro != b.gols_pro) return a.gols_pro > b.gols_pro;
        if (a.nome != b.nome) return a.nome < b.nome;
        return a.clube < b.clube;
    });
    for (std::size_t i = 0; i < t.size(); ++i) t[i].posicao = static_cast<int>(i) + 1;
    return t;
}

std::string tabela_json(const std::vector<linha_tabela>& tabela) {
    std::string j = "{\"tabela\":[";
    for (const linha_tabela& l : tabela) {
        char numeros[300];
        std::snprintf(numeros, sizeof numeros,
                      ",\"jogos\":%d,\"vitorias\":%d,\"empates\":%d,\"derrotas\":%d,\"gols_pro\":%d,"
                      "\"gols_contra\":%d,\"saldo\":%d,\"pontos\":%d}",
                      l.jogos, l.vitorias, l.empates, l.derrotas, l.gols_pro, l.gols_contra, l.saldo, l.pontos);
        if (l.posicao > 1) j += ",";
        j += "{\"posicao\":" + std::to_string(l.posicao) + ",\"clube\":" + texto_json_utf8(l.nome) + numeros;
    }
    return j + "]}";
}

std::string tabela_texto(const std::vector<linha_tabela>& tabela) {
    std::size_t largura = 4;
    for (const linha_tabela& l : tabela) largura = std::max(largura, largura_utf8(l.nome));
    char linha[200];
    std::snprintf(linha, sizeof linha, "%3s  ", "#");
    std::string t = linha + alinhado("club", largura);
    std::snprintf(linha, sizeof linha, "%4s%4s%4s%4s%5s%5s%5s%5s\n", "P", "W", "D", "L", "GF", "GA", "GD", "Pts");
    t += linha;
    for (const linha_tabela& l : tabela) {
        std::snprintf(linha, sizeof linha, "%3d  ", l.posicao);
        t += linha + alinhado(l.nome, largura);
        std::snprintf(linha, sizeof linha, "%4d%4d%4d%4d%5d%5d%+5d%5d\n", l.jogos, l.vitorias, l.empates, l.derrotas,
                      l.gols_pro, l.gols_contra, l.saldo, l.pontos);
        t += linha;
    }
    return t;
}

namespace {

struct erro_temporada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool escrever_tudo(int fd, const std::string& texto) {
    std::size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = write(fd, texto.data() + feito, texto.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        feito += static_cast<std::size_t>(n);
    }
    return true;
}

// A worker: plays one match and sends "home away <result line>\n" down `fd`. The
// process ends here, without running the parent's exit handlers or flushing its
// copy of the parent's output buffers.
[[noreturn]] void jogar_no_filho(const partida_do_dia& p, std::uint32_t semente, int fd) {
    int status = 1;
    try {
        opcoes_partida o;
        o.semente = semente;
        o.partida = &p;
        const resultado_partida r = jogar_sem_tela(o);
        if (!r.ate_o_fim)
            std::fputs("partida: the match did not reach full time\n", stderr);
        else if (escrever_tudo(fd, std::to_string(r.score1) + " " + std::to_string(r.score2) + " " + r.json + "\n"))
            status = 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "partida: %s\n", e.what());
    }
    _exit(status);
}

std::string como_terminou(int status) {
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "ended without a result";
}

struct trabalhador {
    pid_t pid;
    int fd;
    long long tarefa;  // season * matches a season + the match's place
    std::string lido;
};

void esperar(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void parar(std::vector<trabalhador>& ativos) {
    for (trabalhador& t : ativos) {
        kill(t.pid, SIGKILL);
        close(t.fd);
        int status = 0;
        esperar(t.pid, status);
    }
    ativos.clear();
}

// A bar on the terminal while the matches play; nothing when stderr is a file or a pipe.
class barra_progresso {
public:
    barra_progresso(std::FILE* f, long long total) : f_(f), total_(total), ativa_(isatty(fileno(f))) {}
    void mostrar(long long feitas) {
        const long long milesimos = feitas * 1000 / total_;
        if (!ativa_ || milesimos == mostrados_) return;
        mostrados_ = milesimos;
        const int cheias = static_cast<int>(feitas * LARGURA / total_);
        std::fprintf(f_, "\r[%s%s] %lld/%lld matches", std::string(cheias, '#').c_str(),
                     std::string(LARGURA - cheias, '.').c_str(), feitas, total_);
        std::fflush(f_);
    }
    void apagar() {
        if (ativa_ && mostrados_ >= 0) std::fprintf(f_, "\r%*s\r", LARGURA + 40, "");
        mostrados_ = -1;
    }

private:
    static constexpr int LARGURA = 40;
    std::FILE* f_;
    long long total_;
    bool ativa_;
    long long mostrados_ = -1;
};

}  // namespace

int jogar_temporadas(const opcoes_temporada& o, std::FILE* saida, std::FILE* erros) {
    ler_liga(".");
    std::vector<int> clubes;
    for (int k = 0; k < MAX_TIMES; ++k)
        if (equipe[k].divisao == o.divisao) clubes.push_back(k);
    if (clubes.size() < 2)
        throw erro_temporada("division " + std::to_string(o.divisao) + " has " + std::to_string(clubes.size()) +
                             " club(s) in data/config/times.txt (field divisao); a season needs two or more");
    std::vector<std::string> nomes;
    std::vector<escalacao> elencos;
    for (const int c : clubes) {
        nomes.push_back(latin1_para_utf8(equipe[c].nome));
        elencos.push_back(escalar_clube(c, 0));
    }
    const std::vector<confronto> jogos = calendario(static_cast<int>(clubes.size()));
    std::vector<partida_do_dia> partidas;
    for (const confronto& j : jogos)
        partidas.push_back(
            partida(clubes[j.mandante], clubes[j.visitante], elencos[j.mandante], elencos[j.visitante], 0, 0));
    // Every fixture is set up once here, so broken data is refused before any
    // match's process starts, with the reader's message.
    for (const partida_do_dia& p : partidas) aplicar_partida(p);

    const long long por_temporada = static_cast<long long>(partidas.size());
    const long long total = por_temporada * o.temporadas;
    auto semente_de = [&](long long tarefa) {
        return semente_da_partida(o.semente + static_cast<std::uint32_t>(tarefa / por_temporada),
                                  static_cast<int>(tarefa % por_temporada));
    };
    projecao proj;
    proj.divisao = o.divisao;
    std::vector<placar> placares(partidas.size());
    std::vector<linha_tabela> tabela;
    std::map<long long, std::string> prontos;  // results waiting for those before them
    std::vector<trabalhador> ativos;
    long long proxima = 0, seguinte = 0;  // the next match to start, and to print
    barra_progresso barra(erros, total);
    const int processos = std::max(1, o.processos);

    // What is buffered now would be copied into every worker.
    std::fflush(saida);
    std::fflush(erros);
    while (seguinte < total) {
        while (static_cast<int>(ativos.size()) < processos && proxima < total) {
            int cano[2];
            if (pipe(cano) != 0) {
                parar(ativos);
                throw erro_temporada(std::string("cannot make a pipe for a match's process: ") + std::strerror(errno));
            }
            const pid_t pid = fork();
            if (pid < 0) {
                const int e = errno;
                close(cano[0]);
                close(cano[1]);
                parar(ativos);
                throw erro_temporada(std::string("cannot start a match's process: ") + std::strerror(e));
            }
            if (pid == 0) {
                close(cano[0]);
                for (const trabalhador& t : ativos) close(t.fd);
                jogar_no_filho(partidas[proxima % por_temporada], semente_de(proxima), cano[1]);
            }
            close(cano[1]);
            ativos.push_back({pid, cano[0], proxima++, {}});
        }

        std::vector<pollfd> fds;
        for (const trabalhador& t : ativos) fds.push_back({t.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            parar(ativos);
            throw erro_temporada(std::string("cannot wait for the matches' processes: ") + std::strerror(e));
        }
        for (std::size_t k = fds.size(); k-- > 0;) {
            if (!fds[k].revents) continue;
            trabalhador& t = ativos[k];
            char bloco[4096];
            const ssize_t n = read(t.fd, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                t.lido.append(bloco, static_cast<std::size_t>(n));
                continue;
            }
            close(t.fd);
            int status = 0;
            esperar(t.pid, status);
            const bool inteiro =
                WIFEXITED(status) && WEXITSTATUS(status) == 0 && !t.lido.empty() && t.lido.back() == '\n';
            if (!inteiro) {
                const trabalhador falhou = t;
                ativos.erase(ativos.begin() + static_cast<std::ptrdiff_t>(k));
                parar(ativos);
                barra.apagar();
                const confronto& j = jogos[falhou.tarefa % por_temporada];
                std::string temporada;
                if (o.temporadas > 1) temporada = " of season " + std::to_string(falhou.tarefa / por_temporada + 1);
                std::fprintf(erros,
                             "partida: the process playing match %lld%s (round %d, %s against %s, --semente %u) %s; "
                             "the season is not finished\n",
                             falhou.tarefa % por_temporada + 1, temporada.c_str(), j.rodada, nomes[j.mandante].c_str(),
                             nomes[j.visitante].c_str(), semente_de(falhou.tarefa), como_terminou(status).c_str());
                std::fflush(saida);
                return 1;
            }
            prontos[t.tarefa] = std::move(t.lido);
            ativos.erase(ativos.begin() + static_cast<std::ptrdiff_t>(k));
        }

        // In season order, whichever process finished first.
        for (auto it = prontos.find(seguinte); it != prontos.end(); it = prontos.find(seguinte)) {
            const std::string& texto = it->second;
            const long long i = seguinte % por_temporada;
            int casa = 0, fora = 0, lidos = 0;
            if (std::sscanf(texto.c_str(), "%d %d %n", &casa, &fora, &lidos) < 2 || texto[lidos] != '{') {
                parar(ativos);
                barra.apagar();
                std::fprintf(erros, "partida: the process playing match %lld sent a result that cannot be read\n",
                             i + 1);
                return 1;
            }
            placares[i] = {casa, fora};
            if (!o.projetar)
                // The match's own line begins with its seed: the round goes before it.
                std::fprintf(saida, "{\"rodada\":%d,%s", jogos[i].rodada, texto.c_str() + lidos + 1);
            if (i + 1 == por_temporada) {
                tabela = classificar(nomes, jogos, placares);
                std::fprintf(saida, "%s\n", tabela_json(tabela).c_str());
                somar_temporada(proj, tabela);
            }
            prontos.erase(it);
            barra.mostrar(++seguinte);
        }
    }
    barra.apagar();
    if (o.projetar) {
        std::fprintf(saida, "%s\n", projecao_json(proj).c_str());
        std::fputs(projecao_texto(proj).c_str(), erros);
    } else {
        std::fputs(tabela_texto(tabela).c_str(), erros);
    }
    std::fflush(saida);
    return 0;
}

}  // namespace jogo
