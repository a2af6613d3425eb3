// Timer slack handed down to the threads a library starts.
#pragma once

namespace jogo {

// The media library's background thread looks for window events and sound every
// millisecond, though it works only every 10 ms. Allowed to sleep up to 4 ms longer,
// it still works about every 10 ms for a third of the wake-ups.
constexpr long FOLGA_DO_FUNDO_NS = 4'000'000;

// While it lives, the threads the calling thread starts inherit a timer slack of
// `ns` nanoseconds: the system may let their sleeps run that much longer, to wake
// them together with other work. The caller's own slack is put back at the end.
// Nothing changes where the system has no timer slack.
class folga_herdada {
public:
    explicit folga_herdada(long ns);
    ~folga_herdada();
    folga_herdada(const folga_herdada&) = delete;
    folga_herdada& operator=(const folga_herdada&) = delete;

private:
    long antes_ = -1;
};

}  // namespace jogo
