// The virtual platform of the tests.
#include "plataforma_teste.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace jogo {

int plataforma_teste::relogio() { return ms_em_tiques(agora_us); }

// Each step goes to the next multiple of TIQUE_US, a whole tick when already on one, and fires the
// timers due on the way. It returns at once if the clock is already past `desde`.
void plataforma_teste::esperar_tique(int desde) {
    while (relogio() <= desde) avancar_us((agora_us / TIQUE_US + 1) * TIQUE_US - agora_us);
}

// The first call comes one full period from now, not at once. The period must be above zero, or
// avancar_us would never get past this timer.
void plataforma_teste::instalar_temporizador(void (*funcao)(), int periodo_ms) {
    temporizadores_.push_back({funcao, periodo_ms * 1000LL, agora_us + periodo_ms * 1000LL});
}

// Jumps from one due moment to the next, up to and including the end. From 0, timers of 10 and 15
// ms advanced by 30 ms fire at 10, 15, 20 and 30, both of them at 30.
void plataforma_teste::avancar_us(long long us) {
    const long long fim = agora_us + us;
    for (;;) {
        long long proximo = LLONG_MAX;
        for (const auto& t : temporizadores_) proximo = std::min(proximo, t.proximo_us);
        if (proximo > fim) break;
        // The clock is set before the calls, so a timer function reads the moment it was due.
        agora_us = proximo;
        // Timers due at the same moment fire in the order they were installed.
        for (auto& t : temporizadores_) {
            if (t.proximo_us != proximo) continue;
            t.funcao();
            t.proximo_us += t.periodo_us;
        }
    }
    agora_us = fim;
}

void plataforma_teste::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    sons.push_back({qual, vol, pan, freq, repetir, quadros_mostrados, agora_us});
}

void plataforma_teste::mensagem(const char* texto) {
    mensagens.emplace_back(texto);
    if (ao_mensagem) ao_mensagem();
}

void plataforma_teste::mostrar(BITMAP*) {
    ++quadros_mostrados;
    // The frame is already counted when its cost passes, and timers due in that time run before
    // ao_mostrar.
    if (custo_quadro_us) avancar_us(custo_quadro_us);
    if (ao_mostrar) ao_mostrar();
}

int plataforma_teste::quantos(amostra qual) const {
    return static_cast<int>(std::count_if(sons.begin(), sons.end(), [&](const som& s) { return s.qual == qual; }));
}

void allegro_sem_tela() {
    static bool iniciado = false;
    if (iniciado) return;
    // The text format has to be chosen before install_allegro, which sets itself up with it.
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) std::abort();
    set_color_depth(32);
    iniciado = true;
}

}  // namespace jogo
