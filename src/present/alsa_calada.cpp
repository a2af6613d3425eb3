// libasound's own error lines kept off standard error: on a machine without a sound card,
// Allegro's ALSA drivers probing for one make libasound print a dozen "ALSA lib ..." lines
// through its default handler, before the program's one warning that it plays silently.
#include "present/alsa_calada.h"

#include <dlfcn.h>

namespace jogo {

namespace {

// libasound's snd_lib_error_handler_t.
using tratador_alsa = void (*)(const char* arquivo, int linha, const char* funcao, int erro, const char* formato, ...);

void nada_a_dizer(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void calar_alsa() {
    // Opened, not linked: the program needs no ALSA development files to build, and where
    // there is no libasound there is nothing to quiet. The handle stays open, so Allegro's
    // ALSA drivers, loaded later, share this very library and its handler.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using definir_tratador = int (*)(tratador_alsa);
    auto definir = reinterpret_cast<definir_tratador>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (definir) definir(nada_a_dizer);
}

}  // namespace jogo
