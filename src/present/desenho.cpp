// The frame drawing: background, information texts, and (to come) panels and players.
#include "present/desenho.h"

#include <allegro.h>

#include <cstdio>

#include "core/estado.h"
#include "present/recursos.h"

namespace jogo {

// A clock field: the value in decimal, with a leading "0" below 10.
static void campo_relogio(char (&campo)[4], int valor) {
    std::snprintf(campo, sizeof campo, valor <= 9 ? "0%d" : "%d", valor);
}

static void textos_informativos(BITMAP* b) {
    const int branco = makecol(255, 255, 255);
    const int preto = makecol(0, 0, 0);
    textprintf_ex(b, font, 730, 15, branco, preto, "FPS: %d", mostrafps.load());
    char minu[4], segu[4];
    campo_relogio(minu, min);
    campo_relogio(segu, seg);
    textprintf_ex(b, font, 620, 50, branco, preto, "Tempo de Jogo: %s:%s", minu, segu);
    textprintf_ex(b, font, 645, 65, branco, preto, "%s", periodo);
}

void desenhar_quadro() {
    BITMAP* b = rec.buffer;
    clear_to_color(b, makecol(0, 0, 0));
    draw_sprite(b, rec.grama, 0, 0);
    textos_informativos(b);
}

void tamanho_cabeceio() {}

void mostrar_pausa() {
    draw_sprite(rec.buffer, rec.pausa, 250, 300);
    plat->mostrar(rec.buffer);
}

}  // namespace jogo
