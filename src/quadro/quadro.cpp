// The viewer's outer loop, a step at a time: the keys (or a recording), one tick of the
// engine, the sounds and boxes of what it told, the drawing, then the wait for the next
// tick; or a step of a pause, a replay or a box open. The engine only tells what
// happened; the viewer plays it to the user.
#include "quadro/quadro.h"

#include <cstdio>

#include "core/campo.h"
#include "core/gravador.h"
#include "core/reprodutor.h"
#include "core/partida.h"
#include "core/plataforma.h"
#include "data/liga.h"
#include "quadro/ordem_gravada.h"
#include "quadro/parado.h"
#include "quadro/replay.h"
#include "quadro/tela_do_visor.h"
#include "quadro/visor.h"
#include "sim/tique.h"

namespace jogo {

namespace {

// Both keypad keys held: fast mode ends off. The platform's clock keeps the mode; a
// recording keeps each change, so that it is shown again at the pace it was watched.
void teclas_modo_rapido(visor& v, const partida& pt) {
    const bool antes = v.acelerado;
    if (v.plat->apertada(tecla::mais_numerico)) v.acelerado = true;
    if (v.plat->apertada(tecla::menos_numerico)) v.acelerado = false;
    if (v.acelerado != antes) {
        registro r;
        r.o_que = registro::tipo::rapido;
        r.ligado = v.acelerado;
        anotar(v, pt, r);
    }
    v.plat->modo_rapido(v.acelerado);
}

// A recording plays at the pace it was watched, `vezes` times over, or as fast as the
// machine goes.
void ritmo_revendo(visor& v) {
    if (v.plat->apertada(tecla::mais_numerico)) v.ritmo_livre = true;
    if (v.plat->apertada(tecla::menos_numerico)) v.ritmo_livre = false;
    v.plat->ritmo(v.ritmo_livre ? 0 : (v.acelerado ? VEZES_MODO_RAPIDO : 1) * v.vezes);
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

// What the recording holds for this tick, in its order, up to what stands play still.
// False: the step is taken (a pause or a replay begins, or the match is left).
bool comandos_gravados(visor& v, partida& pt, bool& segue) {
    segue = true;
    if (v.plat->apertada(tecla::esc)) return segue = sair_da_partida(v, pt);
    if (!v.revendo->segue(pt.tique)) return segue = sair_da_partida(v, pt);
    while (const registro* r = v.revendo->proximo(pt.tique)) {
        switch (r->o_que) {
            case registro::tipo::rapido:
                v.acelerado = r->ligado;
                break;
            case registro::tipo::pausa:
                comecar_pausa(v, r->passos);
                return false;
            case registro::tipo::replay:
                if (comecar_replay(v, pt, r->pedido, r->passos)) return false;
                break;
            case registro::tipo::ordem:
                v.ordem_gravada = ordem_gravada(*v.revendo, pt, v.ordem_gravada, r->do_tecnico);
                break;
            case registro::tipo::encerrar:
                return segue = sair_da_partida(v, pt);
        }
    }
    ritmo_revendo(v);
    return !(!v.replay_feito && v.replay_pedido && comecar_replay(v, pt, false));
}

// The viewer's keys for this tick: Escape, fast mode, P, R (or the goal's replay due), then
// the managers' keys. False: the step is taken (a pause or a replay begins, or the match is
// left); else `c` holds the tick's command.
bool comandos_das_teclas(visor& v, partida& pt, comando& c, bool& segue) {
    segue = true;
    if (!v.pausa_feita && !v.replay_feito) {
        if (v.plat->apertada(tecla::esc)) return segue = sair_da_partida(v, pt);
        teclas_modo_rapido(v, pt);
        if (v.plat->apertada(tecla::p)) {
            comecar_pausa(v);
            return false;
        }
    }
    if (!v.replay_feito) {
        const bool r = v.plat->apertada(tecla::r);
        if ((r || v.replay_pedido) && comecar_replay(v, pt, r && !v.replay_pedido)) return false;
    }
    c.do_tecnico = ordem_das_teclas(v, pt);
    if (c.do_tecnico.o_que != ordem::tipo::nenhuma) {
        registro o;
        o.do_tecnico = c.do_tecnico;
        anotar(v, pt, o);
    }
    return true;
}

// A tick of play, with what the viewer makes of it: sounds, boxes, the replay ring, the
// picture, the wait for the next tick.
bool jogando(visor& v, partida& pt) {
    comando c;
    bool segue = true;
    if (v.revendo) {
        if (!comandos_gravados(v, pt, segue)) return segue;
        c.do_tecnico = v.ordem_gravada;
        v.ordem_gravada = {};
    } else if (!comandos_das_teclas(v, pt, c, segue)) {
        return segue;
    }
    v.pausa_feita = v.replay_feito = false;

    const int ms_do_lance = ms_de_jogo(pt);
    const bool em_jogo = jogar_tique(pt, c);
    ++v.tiques_jogados;
    if (v.gravando) v.gravando->jogados(pt.tique);
    replay_marca_inicio(v, pt);
    sons_e_avisos(v, pt, ms_do_lance);
    const bool caixa = v.plat->mensagem_aberta();
    if (!em_jogo) {
        v.fim_apos_caixa = true;
        v.estado = caixa ? estado_do_visor::caixa : estado_do_visor::fim;
        return caixa;
    }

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
    if (caixa) v.estado = estado_do_visor::caixa;
    return true;
}

// A box opens: what was recorded so far is on the disk while it stays open.
void abrir_caixa(visor& v, const partida& pt, const char* texto) {
    if (v.gravando) v.gravando->descarregar(pt.tique);
    v.plat->abrir_mensagem(texto);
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
                abrir_caixa(v, pt, "Fim do Primeiro Tempo");
                break;
            case t::fim_de_jogo: {
                tocar(v, amostra::fimjogo);
                char texto[160];
                std::snprintf(texto, sizeof texto, "Fim de Jogo!\nResultado Final:\n%s %dx%d %s",
                              pt.liga->equipe[pt.lados[0].clube].nome, pt.lados[0].figuras.gols, pt.lados[1].figuras.gols,
                              pt.liga->equipe[pt.lados[1].clube].nome);
                abrir_caixa(v, pt, texto);
                break;
            }
            default: break;
        }
    }
    // The kick-off whistle sounds in every tick played in its 101 ms window.
    const int desde_saida = ms_do_lance - pt.comeco.desde_ms;
    if (desde_saida >= SEQUENCIA_SAIDA_MS && desde_saida <= APITO_SAIDA_FIM_MS) tocar(v, amostra::fimjogo);
}

bool passo(visor& v, partida& pt) {
    switch (v.estado) {
        case estado_do_visor::jogando: return jogando(v, pt);
        case estado_do_visor::pausado: return passo_pausado(v, pt);
        case estado_do_visor::replay: return passo_replay(v, pt);
        case estado_do_visor::caixa: return passo_caixa(v);
        case estado_do_visor::fim: break;
    }
    return false;
}

bool quadro(visor& v, partida& pt) {
    const int antes = v.tiques_jogados;
    bool segue = true;
    do {
        segue = passo(v, pt);
    } while (segue && v.tiques_jogados == antes);
    return segue;
}

}  // namespace jogo
