// The drawing fixture: clubs, squads and match pictures, and pixel comparisons.
#include "tela_teste.h"

#include <cstring>
#include <string>

#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "pixels_teste.h"
#include "plataforma_teste.h"
#include "present/arranque.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

// The caller owns the bitmap, which takes the colour depth in force, so `cor` must come from
// makecol at that same depth.
BITMAP* figura_solida(int largura, int altura, int cor) {
    BITMAP* b = create_bitmap(largura, altura);
    clear_to_color(b, cor);
    return b;
}

static void pintar_clube(times& t, int r1, int g1, int b1, int r2, int g2, int b2) {
    t.cora1[0] = r1, t.cora1[1] = g1, t.cora1[2] = b1;
    t.cora2[0] = r2, t.cora2[1] = g2, t.cora2[2] = b2;
}

// Home outfielders stand in a column at x 300, away ones at x 500, keepers in goal,
// the ball on its kick-off spot: nobody is beyond an offside line.
static void escalar() {
    // Home players stand at y 100 to 460 and away ones at 110 to 470, so the 10 px shift keeps any
    // two opponents off the same row.
    for (int i = 0; i < 10; ++i) {
        pt.lados[0].jogador[i].x = 300, pt.lados[0].jogador[i].y = 100.0f + 40 * i;
        pt.lados[1].jogador[i].x = 500, pt.lados[1].jogador[i].y = 110.0f + 40 * i;
    }
    pt.lados[0].goleiro[0].x = 0, pt.lados[0].goleiro[0].y = 316;
    pt.lados[1].goleiro[0].x = 760, pt.lados[1].goleiro[0].y = 316;
}

// The generated pictures of the data tree; shirts and crests are plain squares here,
// since their painting is the club pictures' business.
static void figuras_da_partida(int camisa_home, int camisa_away) {
    jan.rec.buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    const std::string pasta = "data/texturas/InGame/";
    jan.rec.grama = carregar_figura(pasta + "back2.bmp");
    jan.rec.bola3 = carregar_figura(pasta + "bola5.bmp");
    jan.rec.flag_impedido = carregar_figura(pasta + "impedido.bmp");
    // The files are named by digit, so placar[d] holds the picture of the digit d.
    for (int d = 0; d < 10; ++d) jan.rec.placar[d] = carregar_figura(pasta + std::to_string(d) + ".bmp");
    jan.rec.lados[0].escudo = figura_solida(60, 60, makecol(90, 10, 10));
    jan.rec.lados[1].escudo = figura_solida(60, 60, makecol(10, 10, 90));
    // The reference writes into the array itself, and each slot gets a bitmap of its own, so no
    // two players share one.
    for (BITMAP*& b : jan.rec.lados[0].jogador) b = figura_solida(50, 50, camisa_home);
    for (BITMAP*& b : jan.rec.lados[0].goleiro) b = figura_solida(50, 50, camisa_home);
    for (BITMAP*& b : jan.rec.lados[1].jogador) b = figura_solida(50, 50, camisa_away);
    for (BITMAP*& b : jan.rec.lados[1].goleiro) b = figura_solida(50, 50, camisa_away);
}

// Allegro comes first because makecol and create_bitmap depend on the colour depth it sets. The
// shirt colours must be set before figuras_da_partida paints with them.
void TelaTeste::SetUp() {
    allegro_sem_tela();
    partida_de_teste();
    pintar_clube(lg.equipe[CLUBE_CASA], 200, 30, 30, 250, 250, 250);
    pintar_clube(lg.equipe[CLUBE_FORA], 20, 60, 180, 250, 220, 0);
    // The home club's ground is index 5, the same entry of lg.estadio that gets its name and place
    // below.
    lg.equipe[CLUBE_CASA].home = 5;
    std::strcpy(lg.estadio[5].nome, "Estadio da Serra");
    std::strcpy(lg.estadio[5].local, "Serra Alta");
    // These repeat the RGB values given to pintar_clube above; change both together, or tests will
    // look for colours the clubs do not have.
    home1 = makecol(200, 30, 30), home2 = makecol(250, 250, 250);
    away1 = makecol(20, 60, 180), away2 = makecol(250, 220, 0);
    // Neither shirt uses a colour of the two clubs, so a shirt's pixels cannot be taken for a box
    // or its text.
    camisa_home = makecol(240, 120, 0), camisa_away = makecol(0, 200, 200);
    escalar();
    vestir_lados();
    figuras_da_partida(camisa_home, camisa_away);
}

void TelaTeste::TearDown() { liberar_recursos(jan); }

::testing::AssertionResult mostra_texto(BITMAP* b, int x, int y, const char* texto, int cor, int fundo) {
    const int largura = text_length(font, texto), altura = text_height(font);
    // The bitmap is not cleared, so `fundo` must be a real colour: with -1 textout_ex leaves the
    // ground unpainted and the comparison would read leftover pixels. It also has the current
    // colour depth, which `b` must share for equal colours to give equal values.
    BITMAP* esperado = create_bitmap(largura, altura);
    textout_ex(esperado, font, texto, 0, 0, cor, fundo);
    // Text that runs off the edge of `b` fails, as getpixel gives -1 there.
    const long diferentes =
        contar_pixels(esperado, [&](int i, int j) { return getpixel(b, x + i, y + j) != getpixel(esperado, i, j); });
    destroy_bitmap(esperado);
    if (diferentes == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << texto << "\" at (" << x << ", " << y << "): " << diferentes
                                         << " pixels differ";
}

::testing::AssertionResult mostra_texto_centrado(BITMAP* b, int x, int y, const char* texto, int cor, int fundo) {
    // The half width is cut to a whole pixel: a text 25 px wide centred on 100 starts at 100 - 12
    // = 88.
    return mostra_texto(b, x - text_length(font, texto) / 2, y, texto, cor, fundo);
}

::testing::AssertionResult mostra_figura(BITMAP* b, int x, int y, BITMAP* figura) {
    // The mask colour depends on the depth, so it is asked of the figure itself.
    const int mascara = bitmap_mask_color(figura);
    const long opacos = pixels_fora_da_cor(figura, mascara);
    // Masked pixels are skipped whatever `b` shows there, since a sprite lets the ground through
    // at those places.
    const long diferentes = contar_pixels(figura, [&](int i, int j) {
        const int p = getpixel(figura, i, j);
        return p != mascara && getpixel(b, x + i, y + j) != p;
    });
    // A figure with no opaque pixel has nothing to differ, so without the first test it would pass
    // on any buffer.
    if (opacos > 0 && diferentes == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "picture at (" << x << ", " << y << "): " << diferentes << " of "
                                         << opacos << " opaque pixels differ";
}

}  // namespace jogo
