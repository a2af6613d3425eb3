// The timer slack reaches the threads started under it and leaves the caller's as it was.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <thread>

#include "present/folga.h"

namespace jogo {
namespace {

long folga_desta_thread() { return prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0); }

long folga_de_uma_thread_nova() {
    long folga = -1;
    std::thread t([&] { folga = folga_desta_thread(); });
    t.join();
    return folga;
}

TEST(FolgaHerdada, ThreadsStartedUnderItInheritTheSlackAndTheCallerGetsItsOwnBack) {
    const long minha = folga_desta_thread();
    long dentro = -1;
    {
        folga_herdada folga(4'000'000);
        dentro = folga_de_uma_thread_nova();
    }
    EXPECT_EQ(dentro, 4'000'000);
    EXPECT_EQ(folga_desta_thread(), minha);
    EXPECT_EQ(folga_de_uma_thread_nova(), minha);
}

}  // namespace
}  // namespace jogo
