// The program's platform on the media library and a monotonic clock.
#include "present/plataforma_allegro.h"

#include <allegro.h>

#include <atomic>
#include <thread>

#include "present/iniciar.h"
#include "present/recursos.h"
#include "present/tela.h"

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

int plataforma_allegro::relogio() {
    auto decorrido = relogio_monotono::now() - inicio_;
    return ms_em_tiques(std::chrono::duration_cast<std::chrono::microseconds>(decorrido).count());
}

// Sleeps to the next tick boundary instead of spinning on the clock.
void plataforma_allegro::esperar_tique(int desde) {
    while (relogio() <= desde) {
        auto decorrido = std::chrono::duration_cast<std::chrono::microseconds>(relogio_monotono::now() - inicio_);
        long long proximo = (decorrido.count() / TIQUE_US + 1) * TIQUE_US;
        std::this_thread::sleep_until(inicio_ + std::chrono::microseconds(proximo));
    }
}

void plataforma_allegro::instalar_temporizador(void (*funcao)(), int periodo_ms) {
    if (install_int(funcao, periodo_ms) != 0) throw erro_plataforma("cannot install a periodic timer");
}

void plataforma_allegro::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    SAMPLE* s = rec.amostras[static_cast<int>(qual)];
    if (com_som_ && s) play_sample(s, vol, pan, freq, repetir ? 1 : 0);
}

void plataforma_allegro::mensagem(const char* texto) { allegro_message("%s", texto); }

void plataforma_allegro::mostrar(BITMAP* quadro) { copiar_para_tela(screen, quadro); }

bool plataforma_allegro::apertada(tecla t) {
    static const int codigos[NUM_TECLAS] = {KEY_ESC, KEY_P, KEY_C, KEY_R, KEY_ENTER, KEY_PLUS_PAD, KEY_MINUS_PAD};
    if (t == tecla::esc && fechar_pedido) return true;
    return key[codigos[static_cast<int>(t)]] != 0;
}

}  // namespace jogo
