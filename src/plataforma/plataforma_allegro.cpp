// The program's platform on the media library and a monotonic clock.
#include "plataforma/plataforma_allegro.h"

#include <allegro.h>

#include "present/janela.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "plataforma/caixa.h"
#include "plataforma/sinais.h"
#include "present/buffer.h"
#include "present/recursos.h"

namespace jogo {

namespace {

// Set by the window's close button, on the library's own thread.
std::atomic<bool> fechar_pedido{false};

void pedir_fechamento() { fechar_pedido = true; }

// The close button, SIGTERM and SIGINT are Escape held for good: the frame ends the
// match the same way, a box open or not.
bool fim_pedido() { return fechar_pedido || fim_pedido_por_sinal(); }

using relogio_monotono = std::chrono::steady_clock;

}  // namespace

long long relogio_da_maquina::agora_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(relogio_monotono::now().time_since_epoch()).count();
}

void relogio_da_maquina::dormir_ate(long long us) {
    std::this_thread::sleep_until(relogio_monotono::time_point(std::chrono::microseconds(us)));
}

plataforma_allegro::plataforma_allegro(bool com_som) : com_som_(com_som) {
    set_close_button_callback(pedir_fechamento);
    sinais_pedem_fim();
}

// The game's time takes its tick, then the frame waits for that tick's moment: the
// football is the same at any pace, on any machine.
void plataforma_allegro::esperar_tique() {
    em_dia_ = compasso_.esperar_tique();
}

void plataforma_allegro::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    SAMPLE* s = janela_ ? janela_->rec.amostras[static_cast<int>(qual)] : nullptr;
    if (com_som_ && s) play_sample(s, vol, pan, freq, repetir ? 1 : 0);
}

void plataforma_allegro::abrir_mensagem(const char* texto) {
    caixa_.abrir(texto);
    caixa_aberta_ = true;
}

// The game's time stands still while the box is open; the pace starts again from
// when the viewer closes it, however long that took. The close button and the signals
// that end a match close it.
bool plataforma_allegro::mensagem_aberta() {
    if (!caixa_aberta_) return false;
    if (caixa_.aberta() && fim_pedido()) caixa_.fechar();
    if (caixa_.aberta()) return true;
    caixa_aberta_ = false;
    compasso_.retomar();
    return false;
}

void plataforma_allegro::mostrar(BITMAP* quadro) {
    if (janela_) copiar_para_tela(*janela_, screen, quadro);
}

bool plataforma_allegro::apertada(tecla t) {
    static const int codigos[NUM_TECLAS] = {KEY_ESC,      KEY_P,         KEY_C,  KEY_R,  KEY_ENTER,
                                            KEY_PLUS_PAD, KEY_MINUS_PAD, KEY_F1, KEY_F2, KEY_F3,
                                            KEY_F4,       KEY_F5,        KEY_F6, KEY_F7,
                                            KEY_F8,       KEY_LSHIFT};
    if (t == tecla::shift && key[KEY_RSHIFT]) return true;
    if (t == tecla::esc && fim_pedido()) return true;
    return key[codigos[static_cast<int>(t)]] != 0;
}

}  // namespace jogo
