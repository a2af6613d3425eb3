// The viewer's start-up over a match already set up: its pictures, shirts and first sound.
#pragma once

namespace jogo {

struct janela;
struct partida;
struct visor;

// Loads the pictures and samples into the viewer's window and paints the shirts when it
// draws (a viewer that draws nothing loads none), then plays the half-start sound.
// Throws on a missing asset.
void abrir_visor(visor& v, partida& pt);

// Frees every picture and sample (the program leaves that to its exit; tests that
// start several matches in one run call it).
void liberar_recursos(janela& jan);

}  // namespace jogo
