// The virtual platform's clock, timers and records.
#include "core/plataforma_virtual.h"

#include <algorithm>

namespace jogo {

int plataforma_virtual::relogio() { return static_cast<int>((agora_us / tique_us) * tique_us / 1000); }

void plataforma_virtual::esperar_tique(int desde) {
    while (relogio() <= desde) avancar_us((agora_us / tique_us + 1) * tique_us - agora_us);
}

void plataforma_virtual::instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int)) {
    temporizadores_.instalar(funcao, periodo_ms * 1000LL, agora_us, varias);
}

void plataforma_virtual::avancar_us(long long us) {
    agora_us += us;
    temporizadores_.disparar_ate(agora_us);
}

void plataforma_virtual::tocar(amostra qual, int vol, int pan, int freq, bool repetir) {
    sons.push_back({qual, vol, pan, freq, repetir, quadros_mostrados, agora_us});
}

void plataforma_virtual::mensagem(const char* texto) {
    mensagens.emplace_back(texto);
    if (ao_mensagem) ao_mensagem();
}

void plataforma_virtual::mostrar(BITMAP*) {
    ++quadros_mostrados;
    if (custo_quadro_us) avancar_us(custo_quadro_us);
    if (ao_mostrar) ao_mostrar();
}

int plataforma_virtual::quantos(amostra qual) const {
    return static_cast<int>(std::count_if(sons.begin(), sons.end(), [&](const som& s) { return s.qual == qual; }));
}

}  // namespace jogo
