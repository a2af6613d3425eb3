// The thread pool: workers take the next task by a shared counter; the calling thread
// hands the outputs back in order as they come in.
#include "comum/fios.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace jogo {

std::optional<falha_tarefa> executar_em_fios(const trabalho_em_fios& t) {
    struct resultado {
        bool pronto = false;
        std::string saida, erro;  // `erro` non-empty: the task failed
    };
    std::vector<resultado> resultados(static_cast<std::size_t>(std::max(0LL, t.tarefas)));
    std::mutex m;
    std::condition_variable chegou;
    long long proxima = 0;
    bool parar = false;

    const auto trabalhar = [&] {
        for (;;) {
            long long tarefa;
            {
                std::lock_guard<std::mutex> l(m);
                if (parar || proxima >= t.tarefas) return;
                tarefa = proxima++;
            }
            resultado r;
            try {
                r.saida = t.fazer(tarefa);
            } catch (const std::exception& e) {
                r.erro = std::string("failed: ") + e.what();
            } catch (...) {
                r.erro = "failed";
            }
            r.pronto = true;
            {
                std::lock_guard<std::mutex> l(m);
                resultados[static_cast<std::size_t>(tarefa)] = std::move(r);
            }
            chegou.notify_all();
        }
    };
    const int n = static_cast<int>(std::min<long long>(std::max(1, t.fios), std::max(1LL, t.tarefas)));
    std::vector<std::thread> fios;
    for (int i = 0; i < n; ++i) fios.emplace_back(trabalhar);

    std::optional<falha_tarefa> falha;
    for (long long tarefa = 0; tarefa < t.tarefas && !falha; ++tarefa) {
        resultado r;
        {
            std::unique_lock<std::mutex> l(m);
            chegou.wait(l, [&] { return resultados[static_cast<std::size_t>(tarefa)].pronto; });
            r = std::move(resultados[static_cast<std::size_t>(tarefa)]);
        }
        std::string erro = r.erro.empty() ? t.receber(tarefa, r.saida) : r.erro;
        if (!erro.empty()) falha = falha_tarefa{tarefa, erro};
    }
    {
        std::lock_guard<std::mutex> l(m);
        parar = true;
    }
    for (std::thread& f : fios) f.join();
    return falha;
}

}  // namespace jogo
