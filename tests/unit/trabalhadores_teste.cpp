// The worker pool with trivial tasks: outputs back in task order whatever order the
// processes finish in, a big output whole, and a task that crashes, fails, is refused
// or hangs stopping the pool with the task named and no process left behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "comum/trabalhadores.h"

namespace jogo {
namespace {

bool escrever(int fd, const std::string& s) { return escrever_tudo(fd, s.data(), s.size()); }

// Every process the pool started has been waited for.
bool sem_filhos() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

TEST(Trabalhadores, OutputsComeBackInTaskOrderWhateverOrderTheyFinishIn) {
    std::vector<std::string> recebidas;
    trabalho t;
    t.tarefas = 12;
    t.processos = 3;
    // The later the task, the sooner it is done.
    t.fazer = [](long long i, int fd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * (12 - i)));
        return escrever(fd, "task " + std::to_string(i)) ? 0 : 1;
    };
    t.receber = [&](long long i, const std::string& saida) {
        EXPECT_EQ(static_cast<long long>(recebidas.size()), i);
        recebidas.push_back(saida);
        return std::string();
    };
    EXPECT_FALSE(executar(t).has_value());
    ASSERT_EQ(recebidas.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(recebidas[i], "task " + std::to_string(i));
    EXPECT_TRUE(sem_filhos());
}

// Far more than a pipe holds, from two tasks at once: read as it comes, whole.
TEST(Trabalhadores, ABigOutputComesBackWhole) {
    std::vector<std::string> recebidas;
    trabalho t;
    t.tarefas = 2;
    t.processos = 2;
    t.fazer = [](long long i, int fd) { return escrever(fd, std::string(5'000'000, static_cast<char>('a' + i))) ? 0 : 1; };
    t.receber = [&](long long, const std::string& saida) {
        recebidas.push_back(saida);
        return std::string();
    };
    EXPECT_FALSE(executar(t).has_value());
    ASSERT_EQ(recebidas.size(), 2u);
    EXPECT_EQ(recebidas[0], std::string(5'000'000, 'a'));
    EXPECT_EQ(recebidas[1], std::string(5'000'000, 'b'));
}

// Task 3 of 8 fails in each way; the others (two running at a time, the rest sleeping
// long) are stopped, and only the tasks before it were handed back.
TEST(Trabalhadores, AFailedTaskStopsThePoolAndIsNamed) {
    struct caso {
        const char* o_que;
        int (*falhar)(int fd);
        const char* recusa;  // what receber says of task 3's output, or null
        int limite_s;
        std::string como;
    };
    const caso casos[] = {
        {"a crash", [](int) { return raise(SIGKILL); }, nullptr, 0, "was killed by signal 9 (Killed)"},
        {"a failure", [](int) { return 3; }, nullptr, 0, "exited with status 3"},
        {"an output refused", [](int fd) { return escrever(fd, "garbage") ? 0 : 1; }, "cannot be read", 0,
         "cannot be read"},
        {"a hang", [](int) {
             pause();
             return 0;
         },
         nullptr, 1, "ran past its limit of 1 s"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        std::vector<long long> recebidas;
        trabalho t;
        t.tarefas = 8;
        t.processos = 3;
        t.limite_s = c.limite_s;
        t.fazer = [&](long long i, int fd) {
            if (i == 3) return c.falhar(fd);
            if (i > 3) std::this_thread::sleep_for(std::chrono::seconds(60));
            return escrever(fd, "ok") ? 0 : 1;
        };
        t.receber = [&](long long i, const std::string&) {
            recebidas.push_back(i);
            return i == 3 && c.recusa ? std::string(c.recusa) : std::string();
        };
        const auto falha = executar(t);
        ASSERT_TRUE(falha.has_value());
        EXPECT_EQ(falha->tarefa, 3);
        EXPECT_EQ(falha->como, c.como);
        // In order, and none after the failed one: the tasks before it may still have been
        // running when it failed, but a refused output is handed back after theirs.
        const std::vector<long long> todas = {0, 1, 2, 3};
        if (c.recusa) {
            EXPECT_EQ(recebidas, todas);
        } else {
            ASSERT_LE(recebidas.size(), 3u);
            EXPECT_EQ(recebidas, std::vector<long long>(todas.begin(), todas.begin() + recebidas.size()));
        }
        EXPECT_TRUE(sem_filhos());
    }
}

}  // namespace
}  // namespace jogo
