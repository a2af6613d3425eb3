// The program's platform: the library's timers, samples, message box and screen.
#pragma once

#include <chrono>

#include "core/plataforma.h"

namespace jogo {

class plataforma_allegro : public plataforma {
public:
    explicit plataforma_allegro(bool com_som);

    int relogio() override;
    void esperar_tique(int desde) override;
    void instalar_temporizador(void (*funcao)(), int periodo_ms) override;
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    void mensagem(const char* texto) override;
    void mostrar(BITMAP* quadro) override;
    bool apertada(tecla t) override;

private:
    using relogio_monotono = std::chrono::steady_clock;
    relogio_monotono::time_point inicio_;
    bool com_som_;
};

}  // namespace jogo
