// The viewer's screen on the media library: a window's pictures, sounds, buffer and
// replay ring (janela), drawn into as the program draws.
#pragma once

#include "quadro/tela_do_visor.h"

namespace jogo {

struct janela;

class tela_janela : public tela_do_visor {
public:
    // `jan` is the caller's and outlives this. `sem_tela`: the media library is started
    // without a display first (the tests' and headless drawings); the program starts it
    // with its window itself.
    explicit tela_janela(janela& jan, bool sem_tela = false) : jan_(jan), sem_tela_(sem_tela) {}

    void abrir(partida& pt) override;
    void fechar() override;
    bool tem_replay() const override;
    void largar_replay() override;
    void cena(partida& pt, int fps, bool desenhar) override;
    void guardar_no_replay(int slot) override;
    void desenhar_replay(partida& pt, int slot) override;
    void pausa() override;
    BITMAP* buffer() override;

    janela& jan() { return jan_; }

private:
    janela& jan_;
    bool sem_tela_;
};

}  // namespace jogo
