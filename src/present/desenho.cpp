// The frame drawing: every layer of the match screen, in the order they cover each other.
#include "present/desenho.h"

#include "core/plataforma.h"
#include "present/buffer.h"
#include "present/desenho_passos.h"
#include "present/recursos.h"

namespace jogo {

cena ultima_cena;

// Later layers cover earlier ones: the players and the ball lie over the flags and the
// holder's name; the commentary, crests, names and score over everything. The stadium
// panel and the club regions, which never change, come with the background when no
// text of the top strip can reach them.
void compor_lista(partida& pt, lista_desenho& l, const cena& c, BITMAP* selo, bool paineis_no_fundo) {
    l.limpar();
    textos_informativos(l, c);
    if (!paineis_no_fundo) {
        painel_estadio(pt, l);
        regioes_clube(pt, l);
    }
    paineis_estatisticas(pt, l, c);
    bandeiras_impedimento(l, c);
    marcador_posse(pt, l, c);
    desenhar_jogadores(l, c);
    desenhar_bola(l, c);
    desenhar_narracao(pt, l, c);
    cabecalho_partida(pt, l, c);
    if (selo)
        l.figura(selo, 40, 100);
    else
        l.nada();
}

void desenhar_cena_inteira(partida& pt, BITMAP* b, const cena& c, BITMAP* selo, BITMAP* campo) {
    static lista_desenho l;
    compor_lista(pt, l, c, selo, false);
    if (campo) {
        blit(campo, b, 0, 0, 0, 0, b->w, b->h);
    } else {
        clear_to_color(b, makecol(0, 0, 0));
        draw_sprite(b, rec.grama, 0, 0);
    }
    desenhar(b, l);
}

void compor_quadro(partida& pt) { compor_cena(pt, ultima_cena); }

void desenhar_quadro(partida& pt) {
    compor_quadro(pt);
    buffer_partida.desenhar(pt, ultima_cena);
}

void mostrar_pausa(const partida& pt) {
    buffer_partida.sobrepor(rec.pausa, 250, 300);
    pt.plat->mostrar(rec.buffer);
}

}  // namespace jogo
