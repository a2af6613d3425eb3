// A manager's orders, played at the start of a tick.
#pragma once

#include <string>

#include "core/comando.h"

namespace jogo {

struct partida;

// Why order `o` cannot be played in `pt` as it stands; "" when it can.
std::string ordem_invalida(const partida& pt, const ordem& o);

// Plays order `o`, which ordem_invalida accepted, and tells it (ocorrido::tipo::formacao,
// ocorrido::tipo::substituicao).
void cumprir_ordem(partida& pt, const ordem& o);

}  // namespace jogo
