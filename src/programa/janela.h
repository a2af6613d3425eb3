// The match in the window, as the program asks it of its window module: the media library
// and X are loaded only when a window is opened, so a headless match, a season or any
// other run that opens none starts without them.
#pragma once

#include <string>

#include "quadro/partida_sem_tela.h"

namespace jogo {

struct partida;
struct liga;

// How the window's match ended: its result, or an error (broken data, no display, a bad
// recording), its message, the window already closed; the status is then 1.
struct fim_da_janela {
    int status = 0;
    std::string erro;
    resultado_partida resultado;
};

// The module's calls, by these names: the match of the runner's options `o` played in the
// window (the module adds its screen and platform to them); the library's message box; the
// window closed, for a message said after the match to be the last thing seen.
using jogar_na_janela_t = void (*)(partida&, liga&, const opcoes_partida&, fim_da_janela&);
using mostrar_mensagem_t = void (*)(const char*);
using fechar_janela_t = void (*)();
constexpr const char JOGAR_NA_JANELA[] = "partida_jogar_na_janela";
constexpr const char MOSTRAR_MENSAGEM[] = "partida_mostrar_mensagem";
constexpr const char FECHAR_JANELA[] = "partida_fechar_janela";

// The window module beside the running program (the build folder's partida-janela.so) or
// where it is installed; loaded on the first call. Throws naming the files looked for
// when neither loads.
jogar_na_janela_t jogar_na_janela();
// The message box, when the module loads; null otherwise.
mostrar_mensagem_t mostrar_mensagem();
// Closes the window if the module was loaded; nothing otherwise.
void fechar_janela();

}  // namespace jogo
