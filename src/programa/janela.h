// The match in the window, as the program asks it of its window module: the media library
// and X are loaded only when a window is opened, so a headless match, a season or any
// other run that opens none starts without them.
#pragma once

#include <string>

#include "core/gravacao.h"

namespace jogo {

struct partida;
struct liga;
struct partida_do_dia;

// The match to play in the window: the league read and the match set up over it by the
// program, which the module plays and then prints the result line of.
struct pedido_da_janela {
    partida* pt = nullptr;
    liga* lg = nullptr;
    unsigned semente = 0;
    const int* formacoes = nullptr;  // the formations asked for over the day's fixture; null for a pairing
    const partida_do_dia* dia = nullptr;
    const gravacao* revista = nullptr;  // --rever's recording, or null
    std::string rever;                  // ... and its file, for the messages
    bool rapido = false;
    int vezes = 1;
    std::string gravar;  // --gravar's file, or empty
    cabecalho_gravacao cabecalho;  // what its recording says of the match's start
    std::string raiz;              // the league's folder
};

// How the window's match ended. An error (broken data, no display, a bad recording) is
// its message, the window already closed; the status is then 1.
struct fim_da_janela {
    int status = 0;
    std::string erro;
    bool interrompida = false;  // a recording played back was left before full time
    bool passou_do_fim = false;  // ... or stops there, its program stopped before closing it
    int minuto = 0, segundo = 0;
};

// The module's two calls, by these names.
using jogar_na_janela_t = void (*)(const pedido_da_janela&, fim_da_janela&);
using mostrar_mensagem_t = void (*)(const char*);
constexpr const char JOGAR_NA_JANELA[] = "partida_jogar_na_janela";
constexpr const char MOSTRAR_MENSAGEM[] = "partida_mostrar_mensagem";

// The window module beside the running program (the build folder's partida-janela.so) or
// where it is installed; loaded on the first call. Throws naming the files looked for
// when neither loads.
jogar_na_janela_t jogar_na_janela();
// The message box, when the module loads; null otherwise.
mostrar_mensagem_t mostrar_mensagem();

}  // namespace jogo
