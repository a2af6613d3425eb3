// Painting of one shirt sprite in club colours with its number.
#pragma once

#include <allegro.h>

#include "registros_da_liga.h"

namespace jogo {

enum class tipo_camisa { linha, goleiro };

// The shirt number as printed; wide enough for any int.
extern char num[12];

// Outfield shirts: trim around (13, 24) in the second colour, body around
// (25, 25) in the first, number in the second on the first. Keepers swapped.
void pintar_camisa(BITMAP* camisa, const times& clube, int numero, tipo_camisa tipo);

}  // namespace jogo
