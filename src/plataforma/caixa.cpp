// The box is xmessage, as the media library shows its own on X11: started here rather
// than through the library, so that the program keeps its process and can close it
// when SIGTERM or SIGINT ends the match while a box is open.
#include "plataforma/caixa.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

extern char** environ;

namespace jogo {

namespace {

// A program that could not be started exits so from the child (posix_spawnp).
constexpr int NAO_EXECUTADO = 127;

void no_erro_padrao(const char* texto) { std::fprintf(stderr, "%s\n", texto); }

}  // namespace

void caixa_de_mensagem(const char* texto, bool (*interromper)()) {
    char* const args[] = {const_cast<char*>("xmessage"), const_cast<char*>("-buttons"), const_cast<char*>("OK:101"),
                          const_cast<char*>("-default"),  const_cast<char*>("OK"),       const_cast<char*>("-center"),
                          const_cast<char*>(texto),       nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xmessage", nullptr, nullptr, args, environ) != 0) {
        no_erro_padrao(texto);
        return;
    }
    for (;;) {
        int estado = 0;
        const pid_t r = waitpid(pid, &estado, WNOHANG);
        if (r == pid) {
            if (WIFEXITED(estado) && WEXITSTATUS(estado) == NAO_EXECUTADO) no_erro_padrao(texto);
            return;
        }
        if (r < 0 && errno != EINTR) return;
        if (interromper && interromper()) {
            kill(pid, SIGTERM);
            while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
            }
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace jogo
