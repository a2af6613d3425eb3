// The frame: the keys, every rule, the sounds and boxes of what the rules did, the
// drawing, then the wait for the tick. The rules only tell what happened; the frame
// plays it to the user.
#include "quadro/quadro.h"

#include <cstdio>

#include "core/campo.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "core/ritmo.h"
#include "core/sons.h"
#include "data/liga.h"
#include "present/desenho.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/replay.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {

// Both keypad keys held: fast mode ends off. The platform's clock keeps the mode.
static void teclas_modo_rapido(partida& pt) {
    if (pt.plat->apertada(tecla::mais_numerico)) pt.acelerado = true;
    if (pt.plat->apertada(tecla::menos_numerico)) pt.acelerado = false;
    pt.plat->modo_rapido(pt.acelerado);
}

// Nothing is simulated while paused and the game's time stands still: the match goes
// on after it as if there had been none. C resumes; Escape leaves the program from the
// pause too. False when Escape ended it.
static bool pausa(partida& pt) {
    parar_o_jogo(pt);
    do {
        if (pt.quadro_desenha) mostrar_pausa(*pt.janela, pt);
        pt.plat->esperar_parado();
    } while (!pt.plat->apertada(tecla::c) && !pt.plat->apertada(tecla::esc));
    retomar_o_jogo(pt);
    return !pt.plat->apertada(tecla::esc);
}

// The rules of one frame, in the order they depend on each other (a shot decided in a
// frame comes before a catch in it, a first-time shot before the arrival of the pass
// that set it up). False when the final whistle ended the match: the rest of the frame's
// play is not played.
static bool jogar_regras(partida& pt) {
    movimento_sem_bola(pt);
    acoes_de_jogo(pt);
    roubada_de_bola(pt);
    chute_e_gol(pt);
    tamanho_cabeceio(pt);
    // The replay's first picture is marked where the ball stands between the headers
    // and the keepers: what a replay shows, and so how long it asks for the keys that
    // stop it, has always been marked there, and recordings rely on it.
    replay_marca_inicio(pt);
    defesas_goleiro(pt);
    impedimento_existe(pt);
    fim_tempo(pt);
    if (fim_de_jogo(pt)) return false;
    necessidade_lancamento(pt);
    rola_bola(pt);
    cansar(pt);
    return true;
}

void sons_e_avisos(partida& pt) {
    using t = ocorrido::tipo;
    for (const ocorrido& o : pt.ocorridos) {
        switch (o.o_que) {
            case t::gol:
                tocar(pt, amostra::rede);
                tocar(pt, o.lado == 0 ? amostra::sgol : amostra::sgolfora);  // home cheer, away groan
                break;
            case t::trave: tocar(pt, amostra::baliza); break;
            case t::chute: tocar(pt, amostra::som_passes); break;
            case t::passe:
            case t::cruzamento: tocar(pt, amostra::som_passes, 180); break;
            case t::impedimento: tocar(pt, amostra::falt); break;
            case t::intervalo:
                tocar(pt, amostra::som_inicio);
                pt.plat->mensagem("Fim do Primeiro Tempo");
                break;
            case t::fim_de_jogo: {
                tocar(pt, amostra::fimjogo);
                char texto[160];
                std::snprintf(texto, sizeof texto, "Fim de Jogo!\nResultado Final:\n%s %dx%d %s",
                              pt.liga->equipe[pt.lados[0].clube].nome, pt.lados[0].gols, pt.lados[1].gols,
                              pt.liga->equipe[pt.lados[1].clube].nome);
                pt.plat->mensagem(texto);
                break;
            }
            default: break;
        }
    }
    // The kick-off whistle sounds in every frame of its 101 ms window.
    if (pt.comeco >= SEQUENCIA_SAIDA_MS && pt.comeco <= APITO_SAIDA_FIM_MS) tocar(pt, amostra::fimjogo);
}

// Input, the rules, their sounds and boxes, the drawing, the pacing: each frame in
// that order, as the game's loop has it.
bool quadro(partida& pt) {
    pt.ocorridos.clear();
    if (pt.plat->apertada(tecla::esc)) return false;
    teclas_modo_rapido(pt);
    if (pt.plat->apertada(tecla::p) && !pausa(pt)) return false;
    // R, or the restart after a goal the last frame asked to see again.
    replay_tocar(pt, pt.quadro_desenha);

    const bool em_jogo = jogar_regras(pt);
    sons_e_avisos(pt);
    if (!em_jogo) return false;

    replay_guarda(pt);
    // A frame the machine is too late to draw is played all the same: its scene is
    // kept for the replay, and the next one on time is drawn.
    if (pt.quadro_desenha && pt.plat->em_dia()) {
        desenhar_quadro(*pt.janela, pt);
        pt.plat->mostrar(pt.janela->rec.buffer);
    } else if (pt.quadro_desenha) {
        compor_quadro(*pt.janela, pt);
    }

    ritmo_do_quadro(pt);
    replay_gravar(pt, pt.quadro_desenha);
    if (pt.travacomeco == 1) {
        pt.travacomeco = 0;
        tocar(pt, amostra::torcida, 255, true);
    }
    return true;
}

}  // namespace jogo
