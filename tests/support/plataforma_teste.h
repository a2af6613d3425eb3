// The tests play on the program's own virtual platform.
#pragma once

#include "core/plataforma_virtual.h"
#include "present/sem_tela.h"

namespace jogo {

using plataforma_teste = plataforma_virtual;

}  // namespace jogo
