// Pause, replay and the boxes, a step of the outer loop at a time: each shows its
// picture and waits a tick of real time, asking the keys (or the recording) when it ends.
#include "quadro/parado.h"

#include "core/campo.h"
#include "core/gravador.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "quadro/replay.h"
#include "quadro/tela_do_visor.h"
#include "quadro/visor.h"
#include "sim/tique.h"

namespace jogo {

namespace {

bool bola_esta_no_centro(const partida& pt) { return pt.bola.x == BOLA_CENTRO_X && pt.bola.y == BOLA_CENTRO_Y; }

// Replays switched off on a slow machine, or never drawn, show nothing and take no time.
bool mostra_replay(const visor& v) { return v.desenha && v.tela->tem_replay() && !v.sem_replay; }

// Play goes on at this tick, without asking again for what stood it still.
bool retomar(visor& v) {
    v.segundos_em_jogo = 0;
    v.estado = estado_do_visor::jogando;
    return true;
}

// The replay is over (shown whole, or cut after v.passos pictures): a replay asked for or
// cut is written to a recording being made; a goal's shown whole comes again by itself.
void terminar_replay(visor& v, partida& pt, bool cortado) {
    if (v.replay_pela_tecla || cortado) {
        registro r;
        r.o_que = registro::tipo::replay;
        r.pedido = v.replay_pela_tecla;
        r.passos = cortado ? v.passos : -1;
        anotar(v, pt, r);
    }
    // After a goal the ball waits on the centre spot: the whistle restarts play.
    if (!v.sem_replay && bola_esta_no_centro(pt)) tocar(v, amostra::fimjogo);
    v.replay_feito = true;
    retomar(v);
}

}  // namespace

void anotar(visor& v, const partida& pt, registro r) {
    if (!v.gravando) return;
    r.tique = pt.tique;
    v.gravando->anotar(r);
}

bool sair_da_partida(visor& v, partida& pt) {
    registro r;
    r.o_que = registro::tipo::encerrar;
    anotar(v, pt, r);
    comando c;
    c.encerrar = true;
    jogar_tique(pt, c);
    ++v.tiques_jogados;
    v.estado = estado_do_visor::fim;
    return false;
}

void comecar_pausa(visor& v, int gravada) {
    v.estado = estado_do_visor::pausado;
    v.passos = 0;
    v.pausa_gravada = gravada;
}

// C resumes; Escape leaves the program from the pause too.
bool passo_pausado(visor& v, partida& pt) {
    if (v.desenha) {
        v.tela->pausa();
        v.plat->mostrar(v.tela->buffer());
    }
    v.plat->esperar_parado();
    ++v.passos;
    if (v.revendo) {
        if (v.plat->apertada(tecla::esc)) return sair_da_partida(v, pt);
        // The watcher's C ends a recorded pause early: it changes nothing of the match.
        if (v.passos < v.pausa_gravada && !v.plat->apertada(tecla::c)) return true;
        v.pausa_feita = true;
        return retomar(v);
    }
    const bool sair = v.plat->apertada(tecla::esc);
    if (!sair && !v.plat->apertada(tecla::c)) return true;
    registro r;
    r.o_que = registro::tipo::pausa;
    r.passos = v.passos;
    anotar(v, pt, r);
    if (sair) return sair_da_partida(v, pt);
    v.pausa_feita = true;
    return retomar(v);
}

bool comecar_replay(visor& v, partida& pt, bool pedido, int corte) {
    v.replay_pedido = false;
    v.replay_pela_tecla = pedido;
    v.corte_gravado = corte;
    v.passos = 0;
    v.segundos_em_jogo = 0;
    v.estado = estado_do_visor::replay;
    if (mostra_replay(v)) return true;
    terminar_replay(v, pt, false);
    return false;
}

// Each picture stays two ticks, at the platform's pace; Enter cuts it short, Escape
// leaves the match.
bool passo_replay(visor& v, partida& pt) {
    bool sair = v.plat->apertada(tecla::esc), cortar = false;
    if (v.revendo) {
        cortar = v.corte_gravado >= 0 && v.passos >= v.corte_gravado;
    } else {
        cortar = sair || v.plat->apertada(tecla::enter);
    }
    if (sair || cortar || v.passos >= v.contareplay) {
        terminar_replay(v, pt, cortar || sair);
        return sair ? sair_da_partida(v, pt) : true;
    }
    v.tela->desenhar_replay(pt, v.passos);
    v.plat->mostrar(v.tela->buffer());
    v.plat->esperar_parado();
    v.plat->esperar_parado();
    ++v.passos;
    return true;
}

bool passo_caixa(visor& v) {
    if (v.plat->mensagem_aberta()) {
        v.plat->esperar_parado();
        return true;
    }
    v.estado = v.fim_apos_caixa ? estado_do_visor::fim : estado_do_visor::jogando;
    return v.estado != estado_do_visor::fim;
}

}  // namespace jogo
