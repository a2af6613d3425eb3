// The signals that end a match, caught as a request the frame reads.
#include "plataforma/sinais.h"

#include <csignal>

namespace jogo {

namespace {

volatile std::sig_atomic_t pedido = 0;

// SIGHUP: the terminal that started the window closed, or a service manager asks the
// program to stop; either way the match is left, not killed without its line.
// `ignorado`: ignored when the program started (SIGINT in a script's background job,
// SIGHUP under nohup), which the program keeps.
struct sinal_de_fim {
    int sinal;
    bool pode_vir_ignorado;
    bool ignorado;
};
sinal_de_fim sinais[] = {{SIGTERM, false, false}, {SIGINT, true, false}, {SIGHUP, true, false}};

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
    for (sinal_de_fim& s : sinais) {
        struct sigaction antes {};
        s.ignorado = s.pode_vir_ignorado && sigaction(s.sinal, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN;
    }
}

void sinais_pedem_fim() {
    for (const sinal_de_fim& s : sinais) {
        if (s.ignorado)
            std::signal(s.sinal, SIG_IGN);
        else
            tratar(s.sinal);
    }
}

bool fim_pedido_por_sinal() { return pedido != 0; }

}  // namespace jogo
