// The signals that end a match, caught as a request the frame reads.
#include "plataforma/sinais.h"

#include <csignal>

namespace jogo {

namespace {

volatile std::sig_atomic_t pedido = 0;
bool sigint_ignorado = false;

extern "C" void pedir_fim(int) { pedido = 1; }

void tratar(int sinal) {
    struct sigaction a {};
    a.sa_handler = pedir_fim;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(sinal, &a, nullptr);
}

}  // namespace

void notar_sinais_herdados() {
    struct sigaction antes {};
    sigint_ignorado = sigaction(SIGINT, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN;
}

void sinais_pedem_fim() {
    tratar(SIGTERM);
    if (sigint_ignorado)
        std::signal(SIGINT, SIG_IGN);
    else
        tratar(SIGINT);
}

bool fim_pedido_por_sinal() { return pedido != 0; }

}  // namespace jogo
