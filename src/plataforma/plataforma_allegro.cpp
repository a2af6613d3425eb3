// The program's platform on the media library and a monotonic clock.
#include "plataforma/plataforma_allegro.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "present/iniciar.h"
#include "present/recursos.h"
#include "present/buffer.h"

namespace jogo {

namespace {

// Set by the window's close button, on the library's own thread.
std::atomic<bool> fechar_pedido{false};

void pedir_fechamento() { fechar_pedido = true; }

}  // namespace

// The close button is Escape held for good: the frame ends the match the same way.
plataforma_allegro::plataforma_allegro(bool com_som) : inicio_(relogio_monotono::now()), com_som_(com_som) {
    set_close_button_callback(pedir_fechamento);
}

long long plataforma_allegro::decorrido_us() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(relogio_monotono::now() - inicio_).count();
}

// Every timer is fired here, from the game's time, on the frame's thread: nothing
// moves the counters between two clock readings, and no callback runs on the
// library's timer thread. The game's time follows the monotonic clock, except in
// fast mode, where it moves a tick at each wait and not otherwise.
long long plataforma_allegro::em_dia_us() {
    if (!rapido_ && comecou_) jogo_us_ = std::max(jogo_us_, decorrido_us() - desvio_us_);
    temporizadores_.disparar_ate(jogo_us_);
    return jogo_us_;
}

int plataforma_allegro::relogio() { return ms_em_tiques(em_dia_us()); }

// Sleeps to the next tick boundary instead of spinning on the clock. In fast mode the
// game's time takes the tick at once, and sleeps only where it would run more than
// VEZES_MODO_RAPIDO times real time.
void plataforma_allegro::esperar_tique(int desde) {
    while (relogio() <= desde) {
        const long long proximo = (jogo_us_ / TIQUE_US + 1) * TIQUE_US;
        if (!rapido_) {
            std::this_thread::sleep_until(inicio_ + std::chrono::microseconds(proximo + desvio_us_));
            continue;
        }
        jogo_us_ = proximo;
        const long long real_us = rapido_desde_real_us_ + (jogo_us_ - rapido_desde_jogo_us_) / VEZES_MODO_RAPIDO;
        std::this_thread::sleep_until(inicio_ + std::chrono::microseconds(real_us));
    }
}

// Back in real time the game's time goes on from where fast mode left it.
void plataforma_allegro::modo_rapido(bool ligado) {
    if (ligado == rapido_) return;
    em_dia_us();
    if (ligado) {
        rapido_desde_real_us_ = decorrido_us();
        rapido_desde_jogo_us_ = jogo_us_;
    } else {
        desvio_us_ = decorrido_us() - jogo_us_;
    }
    rapido_ = ligado;
}

// The game's time starts with the first timer, so the timers start in step with the
// headless clock's, whatever the start-up took.
void plataforma_allegro::instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int)) {
    if (!comecou_) {
        comecou_ = true;
        desvio_us_ = decorrido_us();
        jogo_us_ = 0;
    }
    temporizadores_.instalar(funcao, periodo_ms * 1000LL, jogo_us_, varias);
}

void plataforma_allegro::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    SAMPLE* s = rec.amostras[static_cast<int>(qual)];
    if (com_som_ && s) play_sample(s, vol, pan, freq, repetir ? 1 : 0);
}

// In real time the counters ran on while the box was open: they catch up before the
// caller, which may reset some of them, goes on. In fast mode the game waited.
// The game's time stands still while a box is open: the match goes on where it was
// when the viewer closes it, however long that took.
void plataforma_allegro::mensagem(const char* texto) {
    em_dia_us();
    const long long antes_us = decorrido_us();
    allegro_message("%s", texto);
    const long long aberta_us = decorrido_us() - antes_us;
    desvio_us_ += aberta_us;
    if (rapido_) rapido_desde_real_us_ += aberta_us;
}

void plataforma_allegro::mostrar(BITMAP* quadro) { copiar_para_tela(screen, quadro); }

bool plataforma_allegro::apertada(tecla t) {
    static const int codigos[NUM_TECLAS] = {KEY_ESC, KEY_P, KEY_C, KEY_R, KEY_ENTER, KEY_PLUS_PAD, KEY_MINUS_PAD};
    if (t == tecla::esc && fechar_pedido) return true;
    return key[codigos[static_cast<int>(t)]] != 0;
}

}  // namespace jogo
