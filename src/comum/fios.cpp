// The thread pool: workers take the next task by a shared counter, at most a few
// tasks ahead of the one the calling thread waits for, which hands the outputs back in
// order as they come in. However many tasks (a projection of a million seasons), only
// those few outputs are ever held.
#include "comum/fios.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace jogo {

std::optional<falha_tarefa> executar_em_fios(const trabalho_em_fios& t) {
    struct resultado {
        std::string saida, erro;  // `erro` non-empty: the task failed
    };
    const int n = static_cast<int>(std::min<long long>(std::max(1, t.fios), std::max(1LL, t.tarefas)));
    // How far the workers may run ahead of the task handed back next.
    const long long adiante = 4LL * n;
    std::map<long long, resultado> prontos;
    std::mutex m;
    std::condition_variable mudou;
    long long proxima = 0, entregue = 0;  // the next task to start, the next to hand back
    bool parar = false;

    const auto trabalhar = [&] {
        for (;;) {
            long long tarefa;
            {
                std::unique_lock<std::mutex> l(m);
                mudou.wait(l, [&] { return parar || proxima >= t.tarefas || proxima < entregue + adiante; });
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
            {
                std::lock_guard<std::mutex> l(m);
                prontos[tarefa] = std::move(r);
            }
            mudou.notify_all();
        }
    };
    std::vector<std::thread> fios;
    for (int i = 0; i < n; ++i) fios.emplace_back(trabalhar);

    std::optional<falha_tarefa> falha;
    for (long long tarefa = 0; tarefa < t.tarefas && !falha; ++tarefa) {
        resultado r;
        {
            std::unique_lock<std::mutex> l(m);
            mudou.wait(l, [&] { return prontos.count(tarefa) > 0; });
            r = std::move(prontos[tarefa]);
            prontos.erase(tarefa);
            entregue = tarefa + 1;
        }
        mudou.notify_all();  // room for one more task ahead
        std::string erro = r.erro.empty() ? t.receber(tarefa, r.saida) : r.erro;
        if (!erro.empty()) falha = falha_tarefa{tarefa, erro};
    }
    {
        std::lock_guard<std::mutex> l(m);
        parar = true;
    }
    mudou.notify_all();
    for (std::thread& f : fios) f.join();
    return falha;
}

}  // namespace jogo
