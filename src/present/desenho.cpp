// The frame drawing: every layer of the match screen, in the order they cover each other.
#include "present/desenho.h"

#include "core/plataforma.h"
#include "present/buffer.h"
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

// Later layers cover earlier ones: the players and the ball lie over the flags and the
// holder's name; the commentary, crests, names and score over everything. The stadium
// panel and the club regions, which never change, come with the background when no
// text of the top strip can reach them.
void compor_lista(janela& jan, partida& pt, lista_desenho& l, const cena& c, BITMAP* selo, bool paineis_no_fundo) {
    l.limpar();
    textos_informativos(l, c);
    if (!paineis_no_fundo) {
        painel_estadio(pt, l);
        regioes_clube(pt, l);
    }
    paineis_estatisticas(pt, l, c);
    bandeiras_impedimento(jan, l, c);
    marcador_posse(jan, pt, l, c);
    desenhar_jogadores(jan, l, c);
    desenhar_bola(jan, l, c);
    desenhar_narracao(pt, l, c);
    cabecalho_partida(jan, pt, l, c);
    if (selo)
        l.figura(selo, 40, 100);
    else
        l.nada();
}

void desenhar_cena_inteira(janela& jan, partida& pt, BITMAP* b, const cena& c, BITMAP* selo, BITMAP* campo) {
    lista_desenho& l = jan.lista_da_cena;
    compor_lista(jan, pt, l, c, selo, false);
    if (campo) {
        blit(campo, b, 0, 0, 0, 0, b->w, b->h);
    } else {
        clear_to_color(b, makecol(0, 0, 0));
        draw_sprite(b, jan.rec.grama, 0, 0);
    }
    desenhar(b, l);
}

void compor_quadro(janela& jan, partida& pt, int fps) { compor_cena(pt, jan.ultima_cena, fps); }

void desenhar_quadro(janela& jan, partida& pt, int fps) {
    compor_quadro(jan, pt, fps);
    jan.buffer_partida.desenhar(jan, pt, jan.ultima_cena);
}


}  // namespace jogo
