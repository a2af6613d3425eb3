/*
 * Runs each task in a forked child that writes its output to a pipe, with a bounded number of
 * children alive at once. The parent loop starts children up to that bound, polls their pipes, and
 * stores each finished output until those before it have been handed to receber, so results arrive
 * in task order. The first failure, whether a bad exit, a passed limit or a refusal by receber,
 * kills and reaps the remaining children before it is returned. Failures of the system calls
 * themselves are thrown instead.
 */
#include "comum/trabalhadores.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <vector>

namespace jogo {

namespace {

using relogio = std::chrono::steady_clock;

struct processo {
    pid_t pid;
    int fd;  // the read end of its pipe
    long long tarefa;
    relogio::time_point prazo;
    std::string lido;
};

std::string como_terminou(int status) {
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "ended without a result";
}

// Blocks until the child is gone and reaps it, so no zombie is left. A signal that interrupts the
// wait only restarts it.
int esperar(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

void parar(std::vector<processo>& ativos) {
    for (processo& p : ativos) {
        kill(p.pid, SIGKILL);
        close(p.fd);
        esperar(p.pid);
    }
    ativos.clear();
}

class pool {
public:
    explicit pool(const trabalho& t) : t_(t), processos_(std::max(1, t.processos)) {}
    // Covers exits by exception too: if receber throws, no child outlives the pool.
    ~pool() { parar(ativos_); }

    std::optional<falha_tarefa> executar() {
        while (seguinte_ < t_.tarefas) {
            while (static_cast<int>(ativos_.size()) < processos_ && proxima_ < t_.tarefas) comecar(proxima_++);
            if (auto f = esperar_saidas()) return f;
            if (auto f = entregar_em_ordem()) return f;
        }
        return std::nullopt;
    }

private:
    // The error number comes as an argument because the calls inside parar may overwrite errno.
    [[noreturn]] void falhar_pool(const std::string& o_que, int erro) {
        parar(ativos_);
        throw erro_trabalhadores(o_que + ": " + std::strerror(erro));
    }

    void comecar(long long tarefa) {
        int cano[2];
        if (pipe(cano) != 0) falhar_pool("cannot make a pipe for a worker process", errno);
        const pid_t pid = fork();
        if (pid < 0) {
            const int e = errno;
            close(cano[0]);
            close(cano[1]);
            falhar_pool("cannot start a worker process", e);
        }
        if (pid == 0) {
            close(cano[0]);
            // The child inherits the read ends of its siblings' pipes. Left open, they would keep
            // a sibling's pipe looking as if it had a reader after the parent closed it.
            for (const processo& p : ativos_) close(p.fd);
            int status = 1;
            try {
                status = t_.fazer(tarefa, cano[1]);
            } catch (...) {
            }
            // _exit skips the exit handlers and the flush of stdio buffers copied from the parent,
            // whose pending text would otherwise come out twice. It also keeps the child from ever
            // returning into the parent's loop.
            _exit(status);
        }
        // The parent must drop its write end, or read would never report end of file. Doing so
        // before the next fork keeps later children from inheriting it.
        close(cano[1]);
        const auto prazo = t_.limite_s > 0 ? relogio::now() + std::chrono::seconds(t_.limite_s) : relogio::time_point::max();
        ativos_.push_back({pid, cano[0], tarefa, prazo, {}});
    }

    // Reads what the workers wrote until one or more end; a task that ended badly or
    // ran past its limit fails.
    std::optional<falha_tarefa> esperar_saidas() {
        std::vector<pollfd> fds;
        for (const processo& p : ativos_) fds.push_back({p.fd, POLLIN, 0});
        int espera_ms = -1;
        if (t_.limite_s > 0) {
            const auto prazo = std::min_element(ativos_.begin(), ativos_.end(), [](const processo& a, const processo& b) {
                                   return a.prazo < b.prazo;
                               })->prazo;
            const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(prazo - relogio::now()).count();
            // The cast drops the fraction, so 2.7 ms left becomes 2, and adding 1 makes poll wait
            // past the limit and not wake just short of it. A limit already past gives 0; waking
            // after at most a minute only leads to another round.
            espera_ms = static_cast<int>(std::clamp<long long>(falta + 1, 0, 60000));
        }
        if (poll(fds.data(), fds.size(), espera_ms) < 0) {
            if (errno == EINTR) return std::nullopt;
            falhar_pool("cannot wait for the worker processes", errno);
        }
        // Backwards, because fds and ativos_ share indexes: erasing at k shifts only entries
        // already visited.
        for (std::size_t k = fds.size(); k-- > 0;) {
            processo& p = ativos_[k];
            if (!fds[k].revents) continue;
            char bloco[65536];
            const ssize_t n = read(p.fd, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                p.lido.append(bloco, static_cast<std::size_t>(n));
                continue;
            }
            // End of file or a read error: the child is finished with, and its exit status decides
            // whether the output counts.
            close(p.fd);
            const int status = esperar(p.pid);
            if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                // Tells falhou that this pipe is closed and the child reaped, so it does not
                // signal a pid the system may have given to another process.
                p.fd = -1;
                return falhou(k, como_terminou(status));
            }
            prontos_[p.tarefa] = std::move(p.lido);
            ativos_.erase(ativos_.begin() + static_cast<std::ptrdiff_t>(k));
        }
        // Of those past their limit, the one started first: its limit came first.
        const auto agora = relogio::now();
        for (std::size_t k = 0; k < ativos_.size(); ++k)
            if (agora >= ativos_[k].prazo) return falhou(k, "ran past its limit of " + std::to_string(t_.limite_s) + " s");
        return std::nullopt;
    }

    // The process at `k` is done for (ended, or still running past its limit).
    std::optional<falha_tarefa> falhou(std::size_t k, const std::string& como) {
        // A copy, since the erase below destroys the element and the task number is still needed.
        const processo p = ativos_[k];
        ativos_.erase(ativos_.begin() + static_cast<std::ptrdiff_t>(k));
        if (p.fd >= 0) {
            kill(p.pid, SIGKILL);
            close(p.fd);
            esperar(p.pid);
        }
        parar(ativos_);
        return falha_tarefa{p.tarefa, como};
    }

    std::optional<falha_tarefa> entregar_em_ordem() {
        // If task 2 ends before task 1, its output waits here; once 1 is handed back, the fresh
        // lookup finds 2 at once. A gap ends the loop.
        for (auto it = prontos_.find(seguinte_); it != prontos_.end(); it = prontos_.find(seguinte_)) {
            const std::string erro = t_.receber(seguinte_, it->second);
            if (!erro.empty()) {
                parar(ativos_);
                return falha_tarefa{seguinte_, erro};
            }
            prontos_.erase(it);
            ++seguinte_;
        }
        return std::nullopt;
    }

    const trabalho& t_;
    const int processos_;
    std::vector<processo> ativos_;
    std::map<long long, std::string> prontos_;  // outputs waiting for those before them
    long long proxima_ = 0, seguinte_ = 0;     // the next task to start, and to hand back
};

}  // namespace

std::optional<falha_tarefa> executar(const trabalho& t) { return pool(t).executar(); }

bool escrever_tudo(int fd, const void* dados, std::size_t n) {
    const char* p = static_cast<const char*>(dados);
    std::size_t feito = 0;
    while (feito < n) {
        // write may take only part of the data, as on a pipe that is nearly full, so the rest is
        // offered again from where it stopped.
        const ssize_t k = write(fd, p + feito, n - feito);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        feito += static_cast<std::size_t>(k);
    }
    return true;
}

}  // namespace jogo
