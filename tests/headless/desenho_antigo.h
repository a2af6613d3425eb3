// The match screen as the program drew it before the drawing kept its background and
// redrew only what changes: every layer from a cleared buffer, the background and the
// buffer copied masked, and the replay ring kept as whole pictures. The tests draw
// each frame this way too and compare the pictures pixel by pixel.
#pragma once

#include <allegro.h>

#include <cstdint>

namespace jogo::antigo {

// One whole frame into `b`, from the match state, exactly as the old drawing did.
void desenhar_quadro(BITMAP* b);

// The old screen copy and replay frame: `quadro` drawn masked onto `destino`, and for
// a replay frame the badge of ring slot `slot` over it.
void copiar_mascarado(BITMAP* destino, BITMAP* quadro);
void carimbar_replay(BITMAP* quadro, int slot);

// A fingerprint of every pixel, to keep a ring of 320 pictures in a few bytes each.
std::uint64_t impressao(BITMAP* b);

// How many pixels of `b` are of the mask colour.
long pixels_de_mascara(BITMAP* b);

// Pixels that differ between two pictures of the same size, and the first of them.
struct diferenca {
    long pixels = 0;
    int x = -1, y = -1;
};
diferenca comparar(BITMAP* a, BITMAP* b);

}  // namespace jogo::antigo
