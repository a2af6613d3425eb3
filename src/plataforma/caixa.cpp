// The box is xmessage, as the media library shows its own on X11: started here rather
// than through the library, so that the program keeps its process, goes on while it is
// open and can close it when SIGTERM or SIGINT ends the match.
#include "plataforma/caixa.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace jogo {

namespace {

// A program that could not be started exits so from the child (posix_spawnp).
constexpr int NAO_EXECUTADO = 127;

void no_erro_padrao(const std::string& texto) { std::fprintf(stderr, "%s\n", texto.c_str()); }

}  // namespace

void caixa_de_mensagem::abrir(const char* texto) {
    fechar();
    texto_ = texto;
    char* const args[] = {const_cast<char*>("xmessage"), const_cast<char*>("-buttons"), const_cast<char*>("OK:101"),
                          const_cast<char*>("-default"),  const_cast<char*>("OK"),       const_cast<char*>("-center"),
                          const_cast<char*>(texto_.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xmessage", nullptr, nullptr, args, environ) != 0) {
        no_erro_padrao(texto_);
        return;
    }
    pid_ = pid;
}

bool caixa_de_mensagem::aberta() {
    if (pid_ < 0) return false;
    int estado = 0;
    const pid_t r = waitpid(pid_, &estado, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return true;
    if (r == pid_ && WIFEXITED(estado) && WEXITSTATUS(estado) == NAO_EXECUTADO) no_erro_padrao(texto_);
    pid_ = -1;
    return false;
}

void caixa_de_mensagem::fechar() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    int estado = 0;
    while (waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

}  // namespace jogo
