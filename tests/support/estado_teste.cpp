// The hand-made match state of the tests.
#include "estado_teste.h"

#include "present/janela.h"
#include "present/tela_janela.h"
#include "quadro/visor.h"

#include <cstdio>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/liga.h"

namespace jogo {

// Holds the one league, match, window and viewer the tests share, with helpers that reset and
// inspect them. partida_de_teste puts back known values; the test then sets its own fields, calls
// vestir_lados if the sides need their club's data, and reads the events through contar and achar.
// The state is global, so what one test leaves stays until the next reset.
liga lg;
partida pt;
janela jan;
visor vis;
tela_janela tela_teste(jan, true);
// Runs once at program start, just to join the objects. Globals of one source file are initialised
// in the order written, so this stays below the four it uses.
static const bool ligadas = (pt.liga = &lg, vis.tela = &tela_teste, true);

template <typename T>
static void nomear(T& quem, const char* nome) {
    // The sizeof is the room available only because `nome` is an array; a longer name is cut and
    // still ends in a zero.
    std::snprintf(quem.nome, sizeof quem.nome, "%s", nome);
}

std::ostream& operator<<(std::ostream& os, lance l) {
    switch (l) {
        case lance::passe_rasteiro: return os << "passe_rasteiro";
        case lance::conducao: return os << "conducao";
        case lance::cruzamento: return os << "cruzamento";
        case lance::disputa: return os << "disputa";
        case lance::gol: return os << "gol";
        case lance::chute: return os << "chute";
        case lance::bola_do_goleiro: return os << "bola_do_goleiro";
        case lance::falta: return os << "falta";
        case lance::saida: return os << "saida";
    }
    return os << "state " << static_cast<int>(l);
}

void vestir_lados() {
    for (lado_da_partida& l : pt.lados) l.equipe = lg.equipe[l.clube];
}

void partida_de_teste() {
    estado_inicial(pt);
    tabelas_zerar(lg);
    esvaziar_elencos(pt);
    zerar(lg);  // the formation table, as the program fills it
    lg.raiz.clear();  // the league of the folder the tests run in, whatever one was read before
    pt.lados[0].clube = CLUBE_CASA;
    pt.lados[1].clube = CLUBE_FORA;
    nomear(lg.equipe[CLUBE_CASA], "Atletico Serrano");
    nomear(lg.equipe[CLUBE_FORA], "Uniao Ribeirinha");
    for (int i = 0; i < 10; ++i) {
        std::snprintf(pt.lados[0].jogador[i].nome, sizeof pt.lados[0].jogador[i].nome, "Casa %d", i);
        std::snprintf(pt.lados[1].jogador[i].nome, sizeof pt.lados[1].jogador[i].nome, "Fora %d", i);
    }
    nomear(pt.lados[0].goleiro[0], "Goleiro Casa");
    nomear(pt.lados[1].goleiro[0], "Goleiro Fora");
}

int contar(ocorrido::tipo o_que) {
    int n = 0;
    for (const ocorrido& o : pt.ocorridos) n += o.o_que == o_que;
    return n;
}

// The pointer reaches into pt.ocorridos: use it before the list changes.
const ocorrido* achar(ocorrido::tipo o_que) {
    for (const ocorrido& o : pt.ocorridos)
        if (o.o_que == o_que) return &o;
    return nullptr;
}

int contar_passes() { return contar(ocorrido::tipo::passe) + contar(ocorrido::tipo::cruzamento); }

}  // namespace jogo
