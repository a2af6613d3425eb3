// The pictures of the default tree, drawn in memory; the caller saves and frees them.
#pragma once

#include <allegro.h>

#include "registros_da_liga.h"

namespace gerador {

BITMAP* desenhar_fundo();          // back2.bmp, 800 x 700
BITMAP* desenhar_camisa();         // jogador.bmp, 50 x 50
BITMAP* desenhar_bola();           // bola5.bmp, 50 x 50
BITMAP* desenhar_digito(int d);    // 0.bmp .. 9.bmp
BITMAP* desenhar_impedido();       // impedido.bmp
BITMAP* desenhar_replay(int quadro);  // r1.bmp .. r6.bmp, quadro 1..6
BITMAP* desenhar_pausa();          // pausado.bmp
BITMAP* desenhar_escudo(const jogo::times& clube, int indice);  // about 60 x 60
BITMAP* reduzir(BITMAP* figura, int lado);  // the small crest

// Helpers shared by the drawings.
int rgb(int r, int g, int b);
int cor_mascara();
// The built-in 8 x 8 font enlarged by a whole factor, centred on cx, top at y.
void texto_grande(BITMAP* b, const char* texto, int cx, int y, int escala, int cor);

}  // namespace gerador
