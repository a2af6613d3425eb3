// The steps of the frame drawing, each drawn alone and at once on a bitmap from the
// match as it stands, so a test can look at one step's pixels.
#pragma once

#include <allegro.h>

namespace jogo {

void textos_informativos(BITMAP* b);
void painel_estadio(BITMAP* b);
void regioes_clube(BITMAP* b);
void paineis_estatisticas(BITMAP* b);
void bandeiras_impedimento(BITMAP* b);
void marcador_posse(BITMAP* b);
void desenhar_jogadores(BITMAP* b);
void desenhar_bola(BITMAP* b);
void cabecalho_partida(BITMAP* b);

}  // namespace jogo
