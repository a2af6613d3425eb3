// The frame: keys, simulation, sounds, halves, drawing, pacing and replay, in the
// order the rules depend on (a shot decided in a frame comes before a catch in it,
// a first-time shot before the arrival of the pass that set it up). The rules only
// raise requests; the frame plays the sounds, shows the boxes and waits for the tick.
#include "quadro/quadro.h"

#include <cstdio>

#include "core/campo.h"
#include "core/estado.h"
#include "core/plataforma.h"
#include "core/ritmo.h"
#include "core/sons.h"
#include "data/tabelas.h"
#include "present/desenho.h"
#include "present/recursos.h"
#include "present/replay.h"
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

// A request raised by the simulation is played once and cleared.
static void servir(bool& pedido, amostra qual, int pan = 255) {
    if (!pedido) return;
    tocar(qual, pan);
    pedido = false;
}

// Both keypad keys held: fast mode ends off. The platform's clock keeps the mode.
static void teclas_modo_rapido() {
    if (plat->apertada(tecla::mais_numerico)) acelerado = true;
    if (plat->apertada(tecla::menos_numerico)) acelerado = false;
    plat->modo_rapido(acelerado);
}

bool quadro_desenha = true;
bool apito_final = false;

// Nothing is simulated while paused and the game's time stands still: the match goes
// on after it as if there had been none. C resumes; Escape leaves the program from the
// pause too. False when Escape ended it.
static bool pausa() {
    parar_o_jogo();
    do {
        if (quadro_desenha) mostrar_pausa();
        plat->esperar_parado();
    } while (!plat->apertada(tecla::c) && !plat->apertada(tecla::esc));
    retomar_o_jogo();
    return !plat->apertada(tecla::esc);
}

static void sons_do_lance() {
    servir(som_rede, amostra::rede);
    servir(som_gol, amostra::sgol);
    servir(som_golfora, amostra::sgolfora);
    servir(som_trave, amostra::baliza);
    servir(som_passe, amostra::som_passes, 180);
    servir(som_chute, amostra::som_passes);
}

// The referee waits for the ball in the middle zone before ending the match, and, as
// at half time, for a goal's replay still to be shown: a goal in the last minutes is
// replayed too.
static bool fim_de_jogo() {
    if (!(min > 90 && bola_no_meio() && !fazreplay)) return false;
    tocar(amostra::fimjogo);
    apito_final = true;
    char texto[160];
    std::snprintf(texto, sizeof texto, "Fim de Jogo!\nResultado Final:\n%s %dx%d %s", equipe[lados[0].clube].nome,
                  lados[0].gols, lados[1].gols, equipe[lados[1].clube].nome);
    plat->mensagem(texto);
    return true;
}

bool quadro() {
    if (plat->apertada(tecla::esc)) return false;
    teclas_modo_rapido();
    if (plat->apertada(tecla::p) && !pausa()) return false;
    replay_tocar(quadro_desenha);
    servir(toca_inicio, amostra::som_inicio);

    movimento_sem_bola();
    acoes_de_jogo();
    roubada_de_bola();
    chute_e_gol();
    sons_do_lance();
    tamanho_cabeceio();
    replay_marca_inicio();
    defesas_goleiro();
    impedimento_existe();
    servir(som_falta, amostra::falt);

    fim_tempo();
    if (caixa_intervalo) {
        plat->mensagem("Fim do Primeiro Tempo");
        caixa_intervalo = false;
    }
    if (fim_de_jogo()) return false;
    // The kick-off whistle sounds in every frame of its 101 ms window.
    if (comeco >= SEQUENCIA_SAIDA_MS && comeco <= APITO_SAIDA_FIM_MS) tocar(amostra::fimjogo);
    replay_guarda();

    // A frame the machine is too late to draw is played all the same: its scene is
    // kept for the replay, and the next one on time is drawn.
    if (quadro_desenha && plat->em_dia()) {
        desenhar_quadro();
        plat->mostrar(rec.buffer);
    } else if (quadro_desenha) {
        compor_quadro();
    }

    necessidade_lancamento();
    rola_bola_e_fps();
    ritmo_do_quadro();
    replay_gravar(quadro_desenha);

    if (travacomeco == 1) {
        travacomeco = 0;
        tocar(amostra::torcida, 255, true);
    }
    return true;
}

}  // namespace jogo
