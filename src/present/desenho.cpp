// The frame drawing: every layer of the match screen, in the order they cover each other,
// drawn again only where the frame changed.
#include "present/desenho.h"

#include <algorithm>
#include <bitset>

#include "present/desenho_passos.h"
#include "present/fundo.h"
#include "present/recursos.h"

namespace jogo {

cena ultima_cena;
memoria_do_buffer memoria;

void buffer_alterado(retangulo r) {
    memoria.fora_da_lista.marcar(r);
    memoria.para_tela.marcar(r);
}

void buffer_alterado_todo() {
    memoria.desconhecido = true;
    memoria.para_tela.marcar_tudo();
}

namespace {

// The list of the frame the buffer holds, and the one being made.
lista_desenho listas[2];
int na_tela = 0;

// Later layers cover earlier ones: the players and the ball lie over the flags and the
// holder's name; the commentary, crests, names and score over everything. The stadium
// panel and the club regions, which never change, come with the background when no
// text of the top strip can reach them.
void compor_lista(lista_desenho& l, const cena& c, BITMAP* selo, bool paineis_no_fundo) {
    l.limpar();
    textos_informativos(l, c);
    if (!paineis_no_fundo) {
        painel_estadio(l);
        regioes_clube(l);
    }
    paineis_estatisticas(l, c);
    bandeiras_impedimento(l, c);
    marcador_posse(l, c);
    desenhar_jogadores(l, c);
    desenhar_bola(l, c);
    desenhar_narracao(l, c);
    cabecalho_partida(l, c);
    if (selo)
        l.figura(selo, 40, 100);
    else
        l.nada();
}

// The tiles whose pixels differ between the two lists' pictures: under every
// operation that is not the same in both, then under every operation of the new list
// that meets those, so that each operation drawn again is drawn whole inside them.
mapa_areas mudancas(const lista_desenho& velha, const lista_desenho& nova) {
    mapa_areas m;
    m.marcar(memoria.fora_da_lista);
    const int n = std::max(velha.tamanho(), nova.tamanho());
    for (int i = 0; i < n; ++i) {
        const bool na_velha = i < velha.tamanho(), na_nova = i < nova.tamanho();
        if (na_velha && na_nova && iguais(velha[i], nova[i])) continue;
        if (na_velha) m.marcar(velha[i].area);
        if (na_nova) m.marcar(nova[i].area);
    }
    std::bitset<lista_desenho::MAXIMO> dentro;
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < nova.tamanho(); ++i) {
            if (dentro[i] || nova[i].t == operacao::tipo::nada || !m.cruza(nova[i].area)) continue;
            m.marcar(nova[i].area);
            dentro[i] = true;
            cresceu = true;
        }
    }
    return m;
}

// The changed tiles go back to the background; the operations over them are drawn again
// in order, each whole inside them.
void redesenhar(BITMAP* b, const lista_desenho& velha, const lista_desenho& nova) {
    mapa_areas m;
    if (memoria.desconhecido)
        m.marcar_tudo();
    else
        m = mudancas(velha, nova);
    m.percorrer([&](retangulo r) { blit(fundo.figura, b, r.x, r.y, r.x, r.y, r.w, r.h); });
    for (int i = 0; i < nova.tamanho(); ++i)
        if (nova[i].t != operacao::tipo::nada && m.cruza(nova[i].area)) desenhar(b, nova[i]);
    memoria.para_tela.marcar(m);
    memoria.fora_da_lista.limpar();
    memoria.desconhecido = false;
}

}  // namespace

void desenhar_cena(BITMAP* b, const cena& c, BITMAP* selo) {
    const bool no_buffer = b == rec.buffer && fundo.figura;
    lista_desenho& nova = listas[1 - na_tela];
    compor_lista(nova, c, selo, no_buffer && fundo.com_paineis);
    if (no_buffer) {
        redesenhar(b, listas[na_tela], nova);
        na_tela = 1 - na_tela;
        return;
    }
    clear_to_color(b, makecol(0, 0, 0));
    draw_sprite(b, rec.grama, 0, 0);
    desenhar(b, nova);
    if (b == rec.buffer) buffer_alterado_todo();
}

void desenhar_quadro() {
    compor_cena(ultima_cena);
    desenhar_cena(rec.buffer, ultima_cena);
}

void mostrar_pausa() {
    draw_sprite(rec.buffer, rec.pausa, 250, 300);
    buffer_alterado({250, 300, rec.pausa->w, rec.pausa->h});
    plat->mostrar(rec.buffer);
}

}  // namespace jogo
