// The progress bar of a season's run.
#include "comum/barra_progresso.h"

#include <unistd.h>

#include <string>

namespace jogo {

barra_progresso::barra_progresso(std::FILE* f) : f_(f), ativa_(isatty(fileno(f))) {}

// 500 of 2000 done gives 250 thousandths and 10 of the 40 cells filled. While mostrados_ is -1,
// even a call with 0 done draws the bar.
void barra_progresso::mostrar(long long feitas, long long total) {
    total_ = total;
    const long long milesimos = feitas * 1000 / total_;
    if (!ativa_ || milesimos == mostrados_) return;
    mostrados_ = milesimos;
    const int cheias = static_cast<int>(feitas * LARGURA / total_);
    std::fprintf(f_, "\r[%s%s] %lld/%lld matches", std::string(cheias, '#').c_str(),
                 std::string(LARGURA - cheias, '.').c_str(), feitas, total_);
    std::fflush(f_);
}

void barra_progresso::apagar() {
    if (ativa_ && mostrados_ >= 0) std::fprintf(f_, "\r%*s\r", LARGURA + 40, "");
    // Back at -1, the next mostrar draws again even at the same thousandth.
    mostrados_ = -1;
}

}  // namespace jogo
