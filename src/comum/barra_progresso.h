// A bar on the terminal while a long run plays; nothing when its stream is a file or a pipe.
#pragma once

#include <cstdio>

namespace jogo {

class barra_progresso {
public:
    explicit barra_progresso(std::FILE* f);
    // `feitas` of `total` done: redrawn when a thousandth more is.
    void mostrar(long long feitas, long long total);
    // Clears the bar from the line.
    void apagar();

private:
    static constexpr int LARGURA = 40;
    std::FILE* f_;
    long long total_ = 1;
    bool ativa_;
    long long mostrados_ = -1;
};

}  // namespace jogo
