// A fixture for the drawing: two clubs, two squads on the pitch and the match pictures
// in memory bitmaps, with helpers that compare what was drawn.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

namespace jogo {

class TelaTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Home: red boxes with white text; away: blue boxes with yellow text.
    int home1, home2, away1, away2;
    int camisa_home, camisa_away;  // solid shirts, so a player's square is easy to find
};

// A picture of one colour.
BITMAP* figura_solida(int largura, int altura, int cor);

// The buffer shows `texto` at (x, y) exactly as the font draws it in these colours.
::testing::AssertionResult mostra_texto(BITMAP* b, int x, int y, const char* texto, int cor, int fundo);
// The same for a text centred on x.
::testing::AssertionResult mostra_texto_centrado(BITMAP* b, int x, int y, const char* texto, int cor, int fundo);
// The buffer shows the sprite's opaque pixels with its corner at (x, y).
::testing::AssertionResult mostra_figura(BITMAP* b, int x, int y, BITMAP* figura);

}  // namespace jogo
