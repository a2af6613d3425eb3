// A pool of worker processes: tasks 0..n-1, each run in a forked process of its own,
// at most so many at once, their outputs handed back in task order whatever order
// they finish in. Processes, not threads: what a task runs may keep global state.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace jogo {

// The pool itself cannot go on (no pipe, no process, no wait): the message says why.
struct erro_trabalhadores : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct trabalho {
    long long tarefas = 0;
    int processos = 1;  // at most this many at once (at least one)
    // A task that runs longer is killed and fails; 0: no limit.
    int limite_s = 0;
    // Runs in the worker's process: writes the task's output to `fd` and returns the
    // process's exit status (0: done). The process ends after it without running the
    // parent's exit handlers or flushing its copies of the parent's output buffers, so
    // the caller flushes its streams before `executar`.
    std::function<int(long long tarefa, int fd)> fazer;
    // Runs in the calling process, once a task, in task order, with the whole output of
    // a task that ended with status 0. A non-empty return says why the output is no
    // good, and fails the task.
    std::function<std::string(long long tarefa, const std::string& saida)> receber;
};

// How a task failed: "was killed by signal 9 (Killed)", "exited with status 1", "ran
// past its limit of 5 s", or what `receber` said.
struct falha_tarefa {
    long long tarefa;
    std::string como;
};

// Writes all `n` bytes to `fd` (a task's output), however the pipe splits them; false
// on a write error.
bool escrever_tudo(int fd, const void* dados, std::size_t n);

// Runs every task. On the first task that fails the others are killed and waited
// for, and the failure is returned; tasks handed back before it stay handed back.
// Throws erro_trabalhadores when the pool itself cannot go on (after stopping its
// processes).
std::optional<falha_tarefa> executar(const trabalho& t);

}  // namespace jogo
