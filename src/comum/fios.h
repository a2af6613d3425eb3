// A pool of threads: tasks 0..n-1 run at most so many at once, their outputs handed
// back in task order, on the calling thread, whatever order they finish in. A task
// keeps all it changes in objects of its own (a match and the league it only reads).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "comum/trabalhadores.h"

namespace jogo {

struct trabalho_em_fios {
    long long tarefas = 0;
    int fios = 1;  // at most this many at once (at least one)
    // Runs on a worker thread: the task's output. An exception fails the task.
    std::function<std::string(long long tarefa)> fazer;
    // Runs on the calling thread, once a task, in task order. A non-empty return says
    // why the output is no good, and fails the task.
    std::function<std::string(long long tarefa, const std::string& saida)> receber;
};

// Runs every task. On the first task that fails no more are started, those running
// are waited for, and the failure is returned; tasks handed back before it stay
// handed back.
std::optional<falha_tarefa> executar_em_fios(const trabalho_em_fios& t);

}  // namespace jogo
