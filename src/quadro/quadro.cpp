// The viewer's frame: the keys, one tick of the engine, the sounds and boxes of what it
// told, the drawing, then the wait for the next tick. The engine only tells what
// happened; the viewer plays it to the user.
#include "quadro/quadro.h"

#include <cstdio>

#include "core/campo.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "data/liga.h"
#include "quadro/replay.h"
#include "quadro/tela_do_visor.h"
#include "quadro/visor.h"
#include "sim/tique.h"

namespace jogo {

namespace {

// Both keypad keys held: fast mode ends off. The platform's clock keeps the mode.
void teclas_modo_rapido(visor& v) {
    if (v.plat->apertada(tecla::mais_numerico)) v.acelerado = true;
    if (v.plat->apertada(tecla::menos_numerico)) v.acelerado = false;
    v.plat->modo_rapido(v.acelerado);
}

// The match waits while paused and the game's time stands still: the match goes on
// after it as if there had been none. C resumes; Escape leaves the program from the
// pause too. False when Escape ended it.
bool pausa(visor& v) {
    do {
        if (v.desenha) {
            v.tela->pausa();
            v.plat->mostrar(v.tela->buffer());
        }
        v.plat->esperar_parado();
    } while (!v.plat->apertada(tecla::c) && !v.plat->apertada(tecla::esc));
    v.segundos_em_jogo = 0;
    return !v.plat->apertada(tecla::esc);
}

// The next tick is due: the frame rate counts the frames the machine keeps up with,
// which it draws, in whole seconds of the game's time.
void esperar_o_tique(visor& v) {
    const int antes = ms_do_tique(v.tiques);
    v.plat->esperar_tique();
    ++v.tiques;
    // A tick is far shorter than a second: at most one second turns in it.
    if (ms_do_tique(v.tiques) / 1000 != antes / 1000) {
        v.mostrafps = v.fps;
        v.fps = 0;
        ++v.segundos_em_jogo;
    }
    if (v.plat->em_dia()) ++v.fps;
}

}  // namespace

void sons_e_avisos(visor& v, const partida& pt, int ms_do_lance) {
    using t = ocorrido::tipo;
    for (const ocorrido& o : pt.ocorridos) {
        switch (o.o_que) {
            case t::gol:
                tocar(v, amostra::rede);
                tocar(v, o.lado == 0 ? amostra::sgol : amostra::sgolfora);  // home cheer, away groan
                break;
            case t::trave: tocar(v, amostra::baliza); break;
            case t::chute: tocar(v, amostra::som_passes); break;
            case t::passe:
            case t::cruzamento: tocar(v, amostra::som_passes, 180); break;
            case t::impedimento: tocar(v, amostra::falt); break;
            case t::reinicio: v.replay_pedido = true; break;  // the goal is seen again before play goes on
            case t::intervalo:
                tocar(v, amostra::som_inicio);
                v.plat->mensagem("Fim do Primeiro Tempo");
                break;
            case t::fim_de_jogo: {
                tocar(v, amostra::fimjogo);
                char texto[160];
                std::snprintf(texto, sizeof texto, "Fim de Jogo!\nResultado Final:\n%s %dx%d %s",
                              pt.liga->equipe[pt.lados[0].clube].nome, pt.lados[0].figuras.gols, pt.lados[1].figuras.gols,
                              pt.liga->equipe[pt.lados[1].clube].nome);
                v.plat->mensagem(texto);
                break;
            }
            default: break;
        }
    }
    // The kick-off whistle sounds in every tick played in its 101 ms window.
    const int desde_saida = ms_do_lance - pt.comeco.desde_ms;
    if (desde_saida >= SEQUENCIA_SAIDA_MS && desde_saida <= APITO_SAIDA_FIM_MS) tocar(v, amostra::fimjogo);
}

bool quadro(visor& v, partida& pt) {
    comando c;
    c.encerrar = v.plat->apertada(tecla::esc);
    if (c.encerrar) return jogar_tique(pt, c);
    teclas_modo_rapido(v);
    if (v.plat->apertada(tecla::p) && !pausa(v)) {
        c.encerrar = true;  // Escape from the pause
        return jogar_tique(pt, c);
    }
    // R, or the restart after a goal the last tick told.
    replay_tocar(v, pt);
    c.do_tecnico = ordem_das_teclas(v);

    const int ms_do_lance = ms_de_jogo(pt);
    const bool em_jogo = jogar_tique(pt, c);
    replay_marca_inicio(v, pt);
    sons_e_avisos(v, pt, ms_do_lance);
    if (!em_jogo) return false;

    replay_guarda(v, pt);
    // A frame the machine is too late to draw is played all the same: its scene is
    // kept for the replay, and the next one on time is drawn.
    if (v.desenha) {
        const bool em_dia = v.plat->em_dia();
        v.tela->cena(pt, v.mostrafps, em_dia);
        if (em_dia) v.plat->mostrar(v.tela->buffer());
    }

    esperar_o_tique(v);
    replay_gravar(v);
    if (!v.torcida_tocando) {
        v.torcida_tocando = true;
        tocar(v, amostra::torcida, 255, true);
    }
    return true;
}

}  // namespace jogo
