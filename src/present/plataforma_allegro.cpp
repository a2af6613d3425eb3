// The program's platform on the media library and a monotonic clock.
#include "present/plataforma_allegro.h"

#include <allegro.h>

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

// A 1 ms timer on the library's thread wakes it a thousand times a second, which costs
// more than everything the match draws. Nothing reads the millisecond counters but the
// frame, the replay and the pause, on this thread, each after reading the clock; so the
// clock reading fires the callback once for every period that has passed, and the
// counters read then hold the milliseconds since their events, as a 1 ms timer would
// give them (one delivered late or in bursts gives them less exactly).
void plataforma_allegro::disparar_vencidos() { no_relogio_.disparar_ate(decorrido_us()); }

int plataforma_allegro::relogio() {
    disparar_vencidos();
    return ms_em_tiques(decorrido_us());
}

// Sleeps to the next tick boundary instead of spinning on the clock.
void plataforma_allegro::esperar_tique(int desde) {
    while (relogio() <= desde) {
        long long proximo = (decorrido_us() / TIQUE_US + 1) * TIQUE_US;
        std::this_thread::sleep_until(inicio_ + std::chrono::microseconds(proximo));
    }
}

void plataforma_allegro::instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int)) {
    if (disparado_pelo_relogio(periodo_ms)) {
        no_relogio_.instalar(funcao, periodo_ms * 1000LL, decorrido_us(), varias);
        return;
    }
    if (install_int(funcao, periodo_ms) != 0) throw erro_plataforma("cannot install a periodic timer");
}

void plataforma_allegro::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    SAMPLE* s = rec.amostras[static_cast<int>(qual)];
    if (com_som_ && s) play_sample(s, vol, pan, freq, repetir ? 1 : 0);
}

// The counters ran on while the box was open: they catch up before the caller, which
// may reset some of them, goes on.
void plataforma_allegro::mensagem(const char* texto) {
    allegro_message("%s", texto);
    disparar_vencidos();
}

void plataforma_allegro::mostrar(BITMAP* quadro) { copiar_para_tela(screen, quadro); }

bool plataforma_allegro::apertada(tecla t) {
    static const int codigos[NUM_TECLAS] = {KEY_ESC, KEY_P, KEY_C, KEY_R, KEY_ENTER, KEY_PLUS_PAD, KEY_MINUS_PAD};
    if (t == tecla::esc && fechar_pedido) return true;
    return key[codigos[static_cast<int>(t)]] != 0;
}

}  // namespace jogo
