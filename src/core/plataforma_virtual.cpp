// The virtual platform's clocks and records.
#include "core/plataforma_virtual.h"

#include <algorithm>

namespace jogo {

void plataforma_virtual::esperar_tique() {
    ++tiques_;
    // Kept for em_dia(), which answers with it until the next tick's wait.
    em_dia_ = compasso_.esperar_tique();
}

void plataforma_virtual::esperar_parado() {
    // tiques_ is left alone, so tempo_de_jogo_us() stands still.
    ++esperas_paradas;
    compasso_.esperar_parado();
}

void plataforma_virtual::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    // A sound started before the first mostrar gets quadro 0.
    sons.push_back({qual, vol, pan, freq, repetir, quadros_mostrados, tempo_de_jogo_us()});
}

void plataforma_virtual::abrir_mensagem(const char* texto) {
    mensagens.emplace_back(texto);
    if (ao_mensagem) ao_mensagem();
    // Comes after the hook, which runs while the box counts as open.
    compasso_.retomar();
}

void plataforma_virtual::mostrar(BITMAP*) {
    ++quadros_mostrados;
    // Charged before the hook, which finds this frame's cost already in real_us.
    real_us += custo_quadro_us;
    if (ao_mostrar) ao_mostrar();
}

int plataforma_virtual::quantos(amostra qual) const {
    return static_cast<int>(std::count_if(sons.begin(), sons.end(), [&](const som& s) { return s.qual == qual; }));
}

}  // namespace jogo
