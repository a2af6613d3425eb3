// The pictures of the day's two clubs: crests and numbered shirts.
#pragma once

#include <string>

namespace jogo {

struct janela;

struct partida;

// The default crests' size, and the stand-in's for one that cannot be loaded.
constexpr int LADO_ESCUDO = 60;

void carregar_escudos(janela& jan, partida& pt);  // the two crests named in the club records, or stand-ins
void carregar_camisas(janela& jan, const std::string& raiz);  // a blank shirt per squad slot, from the league's folder
void pintar_camisas(janela& jan, partida& pt);    // club colours and shirt numbers, after the line-up (camisas.cpp)
void notar_partes_opacas(janela& jan);            // where each shirt can change the screen, after any change to them

}  // namespace jogo
