// The frame drawing: every layer of the match screen, in the order they cover each other.
#include "present/desenho.h"

#include "present/desenho_passos.h"
#include "present/narracao.h"
#include "present/recursos.h"

namespace jogo {

// Later layers cover earlier ones: the players and the ball lie over the flags and the
// holder's name; the commentary, crests, names and score over everything.
void desenhar_quadro() {
    BITMAP* b = rec.buffer;
    clear_to_color(b, makecol(0, 0, 0));
    draw_sprite(b, rec.grama, 0, 0);
    textos_informativos(b);
    painel_estadio(b);
    regioes_clube(b);
    paineis_estatisticas(b);
    bandeiras_impedimento(b);
    marcador_posse(b);
    desenhar_jogadores(b);
    desenhar_bola(b);
    desenhar_narracao(b);
    cabecalho_partida(b);
}

void mostrar_pausa() {
    draw_sprite(rec.buffer, rec.pausa, 250, 300);
    plat->mostrar(rec.buffer);
}

}  // namespace jogo
