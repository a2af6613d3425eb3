// The real match started on a virtual platform (data, pictures, line-up, timers) and
// played a frame at a time through the program's own frame. Free of GoogleTest, so the
// benchmarks play their matches with it too.
#pragma once

#include <functional>

#include "quadro/partida_sem_tela.h"

namespace jogo {

class partida_em_curso {
public:
    // `formacoes`: home's and away's formations instead of the fixture's (see montar_partida).
    void montar(plataforma_virtual& p, unsigned semente, const int* formacoes = nullptr);
    void desmontar();

    // One frame; false when the program ended in it.
    bool jogar_quadro();
    // Plays frames until `parar` holds after one of them, or the program ends,
    // or `maximo` frames have run. Returns the frames played.
    int jogar_ate(const std::function<bool()>& parar, int maximo = 100000);
    int jogar_quadros(int n) {
        return jogar_ate([] { return false; }, n);
    }

    bool terminou = false;  // a frame returned false
};

}  // namespace jogo
