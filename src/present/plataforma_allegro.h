// The program's platform: the library's timers, samples, message box and screen.
#pragma once

#include <chrono>

#include "core/agenda.h"
#include "core/plataforma.h"

namespace jogo {

// Timers quicker than a frame tick (the millisecond counters) are fired by the main
// thread from the monotonic clock instead of the library's timer thread.
constexpr bool disparado_pelo_relogio(int periodo_ms) { return periodo_ms > 0 && periodo_ms * 1000LL < TIQUE_US; }

class plataforma_allegro : public plataforma {
public:
    explicit plataforma_allegro(bool com_som);

    int relogio() override;
    void esperar_tique(int desde) override;
    void instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int vezes) = nullptr) override;
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    void mensagem(const char* texto) override;
    void mostrar(BITMAP* quadro) override;
    bool apertada(tecla t) override;

private:
    using relogio_monotono = std::chrono::steady_clock;

    long long decorrido_us() const;
    void disparar_vencidos();

    relogio_monotono::time_point inicio_;
    bool com_som_;
    agenda no_relogio_;  // in microseconds since inicio_
};

}  // namespace jogo
