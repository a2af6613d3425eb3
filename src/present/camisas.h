// Painting of one shirt sprite in club colours with its number.
#pragma once

#include <allegro.h>

#include "registros_da_liga.h"

namespace jogo {

struct janela;

enum class tipo_camisa { linha, goleiro };

// Outfield shirts: trim around (13, 24) in the second colour, body around
// (25, 25) in the first, number in the second on the first. Keepers swapped.
void pintar_camisa(janela& jan, BITMAP* camisa, const times& clube, int numero, tipo_camisa tipo);

}  // namespace jogo
