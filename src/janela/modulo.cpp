// The window module: the match played in the window, and the message box. The program
// loads it only when a window opens (programa/janela.h), so only then are the media
// library and X loaded.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "core/gravador.h"
#include "core/reprodutor.h"
#include "plataforma/plataforma_allegro.h"
#include "plataforma/sinais.h"
#include "present/iniciar.h"
#include "present/janela.h"
#include "present/tela_janela.h"
#include "programa/janela.h"
#include "quadro/quadro.h"
#include "quadro/sumula.h"
#include "quadro/visor.h"
#include "sim/preparar.h"

namespace {

void jogar(const jogo::pedido_da_janela& p, jogo::fim_da_janela& fim) {
    jogo::partida& pt = *p.pt;
    jogo::plataforma_allegro programa(jogo::init());
    // The window's pictures, sounds and buffers: large, on the heap.
    const auto janela = std::make_unique<jogo::janela>();
    programa.usar_janela(*janela);
    jogo::tela_janela tela(*janela);
    jogo::visor v;
    v.tela = &tela;
    v.desenha = true;
    std::unique_ptr<jogo::gravador> gravando;
    std::unique_ptr<jogo::reprodutor> revendo;
    v.plat = &programa;
    if (p.revista) {
        revendo = std::make_unique<jogo::reprodutor>(*p.revista, programa, !p.rapido, p.vezes);
        v.plat = revendo.get();
    }
    jogo::preparar_partida(pt, *p.lg, p.semente, p.formacoes, p.dia);
    jogo::abrir_visor(v, pt);
    // Opened once the league has been read: broken data leaves no file behind.
    if (!p.gravar.empty()) {
        gravando = std::make_unique<jogo::gravador>(programa, p.gravar, p.cabecalho, jogo::arquivos_da_liga(p.raiz));
        v.plat = gravando.get();
    }
    if (p.rapido && !p.revista) v.acelerado = true;
    jogo::anotador a;
    a.comecar(pt);
    // The last frame is noted too, as headless: it holds the final whistle.
    for (bool segue = true; segue;) {
        segue = jogo::quadro(v, pt);
        a.observar(pt);
    }
    if (gravando) gravando->fechar();
    if (revendo && revendo->terminou() == false && pt.apito_final)
        throw jogo::erro_gravacao("the recording " + p.rever +
                                  " holds more than the match asked for (it was made by other rules, or is corrupt)");
    // Left before full time, the line still tells the match as far as it went.
    std::printf("%s\n", jogo::sumula_json(pt, a.folha(), p.semente).c_str());
    if (revendo && !pt.apito_final) {
        fim.interrompida = true;
        fim.passou_do_fim = revendo->passou_do_fim();
        fim.minuto = pt.min;
        fim.segundo = pt.seg;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void partida_jogar_na_janela(const jogo::pedido_da_janela& p,
                                                                              jogo::fim_da_janela& fim) {
    // What the program was started with, before the library puts handlers of its own.
    jogo::notar_sinais_herdados();
    try {
        jogar(p, fim);
    } catch (const std::exception& e) {
        // The window closed first, so the message is the last thing the user sees.
        allegro_exit();
        fim.status = 1;
        fim.erro = e.what();
    }
}

// The library's message box, where there is a display to show it on.
extern "C" __attribute__((visibility("default"))) void partida_mostrar_mensagem(const char* mensagem) {
    if (!std::getenv("DISPLAY")) return;
    if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0) return;
    allegro_message("%s\n", mensagem);
    allegro_exit();
}
