// The thread pool: outputs handed back in task order however the threads finish, and
// the first failure stops the run and is named.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "comum/fios.h"

namespace jogo {
namespace {

TEST(Fios, OutputsComeBackInTaskOrderWhateverOrderTheyFinishIn) {
    for (int fios : {1, 2, 4}) {
        trabalho_em_fios t;
        t.tarefas = 12;
        t.fios = fios;
        // Early tasks take longest, so on several threads later ones finish first.
        t.fazer = [](long long tarefa) {
            std::this_thread::sleep_for(std::chrono::milliseconds(12 - tarefa));
            return std::to_string(tarefa * tarefa);
        };
        std::vector<std::string> recebidos;
        t.receber = [&](long long tarefa, const std::string& saida) {
            recebidos.push_back(std::to_string(tarefa) + ":" + saida);
            return std::string();
        };
        EXPECT_FALSE(executar_em_fios(t).has_value()) << fios;
        std::vector<std::string> esperados;
        for (long long i = 0; i < 12; ++i) esperados.push_back(std::to_string(i) + ":" + std::to_string(i * i));
        EXPECT_EQ(recebidos, esperados) << fios << " threads";
    }
}

TEST(Fios, TheFirstFailureStopsTheRunAndIsNamed) {
    struct caso {
        const char* o_que;
        bool lancar;  // the task throws; else its output is refused
        std::string como;
    };
    for (const caso& c : {caso{"a task that throws", true, "failed: no ball"},
                          caso{"an output refused", false, "sent nonsense"}}) {
        trabalho_em_fios t;
        t.tarefas = 1000;
        t.fios = 2;
        t.fazer = [&](long long tarefa) -> std::string {
            if (tarefa == 5 && c.lancar) throw std::runtime_error("no ball");
            return tarefa == 5 ? "nonsense" : "ok";
        };
        long long recebidos = 0;
        t.receber = [&](long long, const std::string& saida) -> std::string {
            if (saida == "nonsense") return "sent nonsense";
            ++recebidos;
            return "";
        };
        const auto falha = executar_em_fios(t);
        ASSERT_TRUE(falha.has_value()) << c.o_que;
        EXPECT_EQ(falha->tarefa, 5) << c.o_que;
        EXPECT_EQ(falha->como, c.como) << c.o_que;
        // The five before it were handed back, none after it.
        EXPECT_EQ(recebidos, 5) << c.o_que;
    }
}

// However many tasks, the threads run only a few ahead of the one handed back next, so
// only a few outputs are ever held.
TEST(Fios, TheThreadsRunOnlyAFewTasksAheadOfTheOneHandedBack) {
    trabalho_em_fios t;
    t.tarefas = 2000;
    t.fios = 2;
    std::atomic<long long> recebidos{0}, maior_avanco{0};
    t.fazer = [&](long long tarefa) {
        const long long avanco = tarefa - recebidos.load();
        long long antes = maior_avanco.load();
        while (avanco > antes && !maior_avanco.compare_exchange_weak(antes, avanco)) {
        }
        return std::string();
    };
    t.receber = [&](long long, const std::string&) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));  // a slow reader
        ++recebidos;
        return std::string();
    };
    EXPECT_FALSE(executar_em_fios(t).has_value());
    EXPECT_EQ(recebidos.load(), 2000);
    EXPECT_LE(maior_avanco.load(), 4 * t.fios);
}

TEST(Fios, NoTaskNoThreadWork) {
    trabalho_em_fios t;
    t.tarefas = 0;
    t.fios = 3;
    t.fazer = [](long long) -> std::string { throw std::logic_error("never run"); };
    t.receber = [](long long, const std::string&) { return std::string("never called"); };
    EXPECT_FALSE(executar_em_fios(t).has_value());
}

}  // namespace
}  // namespace jogo
