// Pacing ticks against a real clock.
#include "core/compasso.h"

#include "core/plataforma.h"

namespace jogo {

void compasso::ritmo(int vezes) {
    if (vezes == vezes_) return;
    vezes_ = vezes < 0 ? 0 : vezes;
    ancorado_ = false;
}

void compasso::ancorar(long long agora) {
    inicio_real_us_ = agora;
    tiques_ = 0;
    ancorado_ = true;
}

bool compasso::esperar_tique() {
    const long long agora = real_.agora_us();
    if (vezes_ == 0 || !ancorado_) {
        ancorar(agora);
        return true;
    }
    ++tiques_;
    const long long devido = inicio_real_us_ + tiques_ * TIQUE_US / vezes_;
    if (agora < devido) {
        real_.dormir_ate(devido);
        return true;
    }
    if (agora - devido > ATRASO_MAXIMO_US) {
        ancorar(agora);
        return true;
    }
    // Drawing a frame while a tick or more behind would only put it further behind.
    return vezes_ > 1 || agora - devido < TIQUE_US;
}

void compasso::esperar_parado() {
    const long long agora = real_.agora_us();
    real_.dormir_ate(agora + (vezes_ == 0 ? 0 : TIQUE_US / vezes_));
    ancorado_ = false;
}

}  // namespace jogo
