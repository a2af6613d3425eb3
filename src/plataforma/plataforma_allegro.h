// The program's platform: the library's timers, samples, message box and screen.
#pragma once

#include <chrono>

#include "core/agenda.h"
#include "core/plataforma.h"

namespace jogo {

// How much faster than real time fast mode plays: a person can still follow the
// match, which lasts about forty seconds so.
constexpr int VEZES_MODO_RAPIDO = 8;

class plataforma_allegro : public plataforma {
public:
    explicit plataforma_allegro(bool com_som);

    int relogio() override;
    void esperar_tique(int desde) override;
    void instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int vezes) = nullptr) override;
    void modo_rapido(bool ligado) override;
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    void mensagem(const char* texto) override;
    void mostrar(BITMAP* quadro) override;
    bool apertada(tecla t) override;

private:
    using relogio_monotono = std::chrono::steady_clock;

    long long decorrido_us() const;
    // The game's time brought up to date and every timer due by then fired.
    long long em_dia_us();

    relogio_monotono::time_point inicio_;
    bool com_som_;
    agenda temporizadores_;   // in microseconds of the game's time
    bool comecou_ = false;    // the first timer starts the game's time at 0
    bool rapido_ = false;
    long long jogo_us_ = 0;   // the game's time
    long long desvio_us_ = 0; // in real time, the game's time is decorrido_us() - desvio_us_
    // Fast mode, since it began: the game's time at most this many times real time.
    long long rapido_desde_real_us_ = 0, rapido_desde_jogo_us_ = 0;
};

}  // namespace jogo
