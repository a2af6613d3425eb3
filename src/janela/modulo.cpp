// The window module: the match played in the window, the message box, and the window
// closed. The program loads it only when a window opens (programa/janela.h), so only then
// are the media library and X loaded.
#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <memory>

#include "plataforma/plataforma_allegro.h"
#include "plataforma/sinais.h"
#include "present/iniciar.h"
#include "present/janela.h"
#include "present/tela_janela.h"
#include "programa/janela.h"
#include "quadro/visor.h"

// The module's three entry points, the names the program looks up when it loads it
// (programa/carregar_janela.cpp): plain C names, seen from outside the module.
#define MODULO_DA_JANELA extern "C" __attribute__((visibility("default")))

namespace {

jogo::resultado_partida jogar(jogo::partida& pt, jogo::liga& lg, jogo::opcoes_partida p) {
    jogo::plataforma_allegro programa(jogo::init());
    // The window's pictures, sounds and buffers: large, on the heap.
    const auto janela = std::make_unique<jogo::janela>();
    programa.usar_janela(*janela);
    jogo::tela_janela tela(*janela);
    jogo::visor v;
    v.tela = &tela;
    p.desenhar = true;
    p.vendo = &v;
    p.na_plataforma = &programa;
    return jogo::jogar_sem_tela(pt, lg, p);
}

}  // namespace

MODULO_DA_JANELA void partida_jogar_na_janela(jogo::partida& pt, jogo::liga& lg,
                                                                              const jogo::opcoes_partida& p,
                                                                              jogo::fim_da_janela& fim) {
    // What the program was started with, before the library puts handlers of its own.
    jogo::notar_sinais_herdados();
    try {
        fim.resultado = jogar(pt, lg, p);
    } catch (const std::exception& e) {
        // The window closed first, so the message is the last thing the user sees.
        allegro_exit();
        fim.status = 1;
        fim.erro = e.what();
    }
}

// The library's message box (the program asks only where there is a display).
MODULO_DA_JANELA void partida_mostrar_mensagem(const char* mensagem) {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0) return;
    allegro_message("%s\n", mensagem);
    allegro_exit();
}

MODULO_DA_JANELA void partida_fechar_janela() { allegro_exit(); }
