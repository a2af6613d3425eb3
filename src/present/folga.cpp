// Timer slack on Linux through prctl.
#include "present/folga.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace jogo {

folga_herdada::folga_herdada(long ns) {
#if defined(__linux__)
    const int antes = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    // The old slack is kept only once the new one is set; after a failed call antes_ stays -1 and
    // the destructor restores nothing.
    if (antes >= 0 && prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(ns), 0, 0, 0) == 0) antes_ = antes;
#else
    (void)ns;
#endif
}

folga_herdada::~folga_herdada() {
#if defined(__linux__)
    if (antes_ >= 0) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(antes_), 0, 0, 0);
#endif
}

}  // namespace jogo
