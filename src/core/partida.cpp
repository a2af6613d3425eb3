// The start-up values of a match.
#include "core/partida.h"

#include <cstring>

#include "core/campo.h"
#include "core/contagem.h"
#include "core/saida.h"

namespace jogo {

static void encher(int (&v)[10], int valor) {
    for (int& e : v) e = valor;
}

// A side back to its start-up values but for its squad, which is the league reader's to
// empty (tabelas_zerar), not the match's.
static void lado_inicial(lado_da_partida& l) {
    l.clube = l.formacao = l.num_jogadores = l.num_goleiros = 0;
    std::memset(l.alvo, 0, sizeof l.alvo);
    encher(l.novo_alvo, 1);
    l.alvo_goleiro[0] = l.alvo_goleiro[1] = 0;
    l.novo_alvo_goleiro = 1;
    encher(l.novo_alvo_festa, 1);
    for (float& f : l.folego) f = 1;
    l.figuras = figuras_lado{};
    l.posse = 0;
    for (numeros_jogador& n : l.numeros) n = numeros_jogador{};
    for (substituicao_feita& s : l.substituicoes) s = substituicao_feita{};
    l.num_substituicoes = 0;
}

void estado_inicial(partida& pt) {
    pt.tique = 0;
    // The home side kicks off the first half at 0:00.
    saida_do_tempo(pt, 1, 0, 0);

    // The goalkeeper's hold has already run out, and tackles are allowed from the
    // first tick.
    reiniciar(pt, pt.roubada, 2000);
    reiniciar(pt, pt.tiro_meta, 3000);
    reiniciar(pt, pt.cabecada, 350);
    reiniciar(pt, pt.traveou, 1000);
    reiniciar(pt, pt.tempo_gol);

    pt.bola.origem_x = BOLA_CENTRO_X;
    pt.bola.origem_y = BOLA_CENTRO_Y;
    pt.bola.velocidade = 1.82f;
    pt.lanca = false;
    pt.cruzado = false;
    pt.chute_vencido = false;
    pt.chute_de_cabeca = false;
    pt.chute_x = pt.chute_y = 0;
    pt.espalmada = false;
    pt.ultimo_passe = {};
    pt.segundo_cansado = -1;
    pt.bola.novo_drible = 1;
    pt.bola.drible_x = pt.bola.drible_y = 0;

    for (lado_da_partida& l : pt.lados) lado_inicial(l);
    // One home sample to start with, so the possession share never divides by zero.
    pt.lados[0].posse = 1;
    pt.publico = 0;
    pt.renda = 0;
    pt.ultimo_passador = 0;

    pt.golaco = false;
    pt.defendido = pt.impedimento = false;
    pt.narra_drible = 0;
    pt.bola_para_si = false;
    pt.jogadoranterior[0] = pt.jogadorchute[0] = '\0';
    pt.ocorridos.clear();
    pt.impedidos[0] = pt.impedidos[1] = 0;
    pt.apito_final = false;
}

void ocorreu(partida& pt, ocorrido o) {
    if (!o.tem_lugar) {
        o.lugar_x = pt.bola.x;
        o.lugar_y = pt.bola.y;
        o.tem_lugar = true;
    }
    o.periodo = pt.periodo;
    o.min = pt.min;
    o.seg = pt.seg;
    pt.ocorridos.push_back(o);
    contar(pt, o);
}

void ocorreu(partida& pt, ocorrido::tipo o_que, int lado, int slot, int outro) {
    ocorreu(pt, ocorrido{o_que, lado, slot, outro});
}

bool ocorreu_neste_tique(const partida& pt, ocorrido::tipo o_que) {
    for (const ocorrido& o : pt.ocorridos)
        if (o.o_que == o_que) return true;
    return false;
}

partida::partida() { estado_inicial(*this); }

}  // namespace jogo
