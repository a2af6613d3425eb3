// The window's pictures and samples freed.
#pragma once

namespace jogo {

struct janela;

// Frees every picture and sample (the program leaves that to its exit; tests that
// start several matches in one run call it).
void liberar_recursos(janela& jan);

}  // namespace jogo
