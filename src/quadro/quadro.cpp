// The frame: keys, simulation, sounds, halves, drawing, pacing and replay, in the
// order the rules depend on (a shot decided in a frame comes before a catch in it,
// a first-time shot before the arrival of the pass that set it up). The rules only
// raise requests; the frame plays the sounds, shows the boxes and waits for the tick.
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
#include "sim/regras.h"

namespace jogo {

// A request raised by the simulation is played once and cleared.
static void servir(partida& pt, bool& pedido, amostra qual, int pan = 255) {
    if (!pedido) return;
    tocar(pt, qual, pan);
    pedido = false;
}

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

static void sons_do_lance(partida& pt) {
    servir(pt, pt.som_rede, amostra::rede);
    servir(pt, pt.som_gol, amostra::sgol);
    servir(pt, pt.som_golfora, amostra::sgolfora);
    servir(pt, pt.som_trave, amostra::baliza);
    servir(pt, pt.som_passe, amostra::som_passes, 180);
    servir(pt, pt.som_chute, amostra::som_passes);
}

// The referee waits for the ball in the middle zone before ending the match, and, as
// at half time, for a goal's replay still to be shown: a goal in the last minutes is
// replayed too.
static bool fim_de_jogo(partida& pt) {
    if (!(pt.min > 90 && bola_no_meio(pt) && !pt.fazreplay)) return false;
    tocar(pt, amostra::fimjogo);
    pt.apito_final = true;
    char texto[160];
    std::snprintf(texto, sizeof texto, "Fim de Jogo!\nResultado Final:\n%s %dx%d %s",
                  pt.liga->equipe[pt.lados[0].clube].nome, pt.lados[0].gols, pt.lados[1].gols,
                  pt.liga->equipe[pt.lados[1].clube].nome);
    pt.plat->mensagem(texto);
    return true;
}

bool quadro(partida& pt) {
    pt.ocorridos.clear();
    if (pt.plat->apertada(tecla::esc)) return false;
    teclas_modo_rapido(pt);
    if (pt.plat->apertada(tecla::p) && !pausa(pt)) return false;
    replay_tocar(pt, pt.quadro_desenha);
    servir(pt, pt.toca_inicio, amostra::som_inicio);

    movimento_sem_bola(pt);
    acoes_de_jogo(pt);
    roubada_de_bola(pt);
    chute_e_gol(pt);
    sons_do_lance(pt);
    tamanho_cabeceio(pt);
    replay_marca_inicio(pt);
    defesas_goleiro(pt);
    impedimento_existe(pt);
    servir(pt, pt.som_falta, amostra::falt);

    fim_tempo(pt);
    if (pt.caixa_intervalo) {
        pt.plat->mensagem("Fim do Primeiro Tempo");
        pt.caixa_intervalo = false;
    }
    if (fim_de_jogo(pt)) return false;
    // The kick-off whistle sounds in every frame of its 101 ms window.
    if (pt.comeco >= SEQUENCIA_SAIDA_MS && pt.comeco <= APITO_SAIDA_FIM_MS) tocar(pt, amostra::fimjogo);
    replay_guarda(pt);

    // A frame the machine is too late to draw is played all the same: its scene is
    // kept for the replay, and the next one on time is drawn.
    if (pt.quadro_desenha && pt.plat->em_dia()) {
        desenhar_quadro(*pt.janela, pt);
        pt.plat->mostrar(pt.janela->rec.buffer);
    } else if (pt.quadro_desenha) {
        compor_quadro(*pt.janela, pt);
    }

    necessidade_lancamento(pt);
    rola_bola(pt);
    ritmo_do_quadro(pt);
    replay_gravar(pt, pt.quadro_desenha);

    if (pt.travacomeco == 1) {
        pt.travacomeco = 0;
        tocar(pt, amostra::torcida, 255, true);
    }
    return true;
}

}  // namespace jogo
