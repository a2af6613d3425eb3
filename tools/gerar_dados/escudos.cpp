// Club crests: a shield in the club's colours with its abbreviation on a band.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/cores.h"
#include "figuras.h"

namespace gerador {

constexpr int LADO = 60;

// The shield: straight top with clipped corners, straight sides down to y 34, then
// two curves meeting in a point at the bottom.
static bool no_escudo(int x, int y, int margem) {
    const double cx = 29.5;
    if (y < 2 + margem || y > 57 - margem) return false;
    const double meia = 26.0 - margem;
    const double dx = std::fabs(x - cx);
    if (y < 6 + margem && dx > meia - (6 + margem - y)) return false;  // clipped corners
    if (y <= 34) return dx <= meia;
    const double t = (y - 34.0) / (57.0 - margem - 34.0);  // 0 at the shoulder, 1 at the tip
    return dx <= meia * std::sqrt(std::max(0.0, 1.0 - t * t));
}

static int luminancia(int r, int g, int b) { return (299 * r + 587 * g + 114 * b) / 1000; }

// Each club gets one of a few classic patterns, so neighbours in the table differ.
static bool segunda_cor_no_padrao(int padrao, int x, int y) {
    switch (padrao) {
        case 0: return (x / 8) % 2 == 1;                // vertical stripes
        case 1: return x >= 30;                         // halves
        case 2: return std::abs((x - 4) - (y - 2)) < 9;  // sash
        case 3: return (y / 9) % 2 == 1;                // hoops
        default: return y > 40 && std::abs(x - 30) < (y - 40) * 2;  // a chevron at the tip
    }
}

// The shirt colours as the match paints them: the game's own colour table.
BITMAP* desenhar_escudo(const jogo::times& clube, int indice) {
    int primeira[3], segunda[3];
    jogo::cor_do_nome(clube.cor1, jogo::coluna_cor::primeira_segunda, primeira);
    jogo::cor_do_nome(clube.cor2, jogo::coluna_cor::primeira_segunda, segunda);
    const int r1 = primeira[0], g1 = primeira[1], b1 = primeira[2];
    const int r2 = segunda[0], g2 = segunda[1], b2 = segunda[2];
    const int c1 = rgb(r1, g1, b1), c2 = rgb(r2, g2, b2);
    const int contorno = rgb(22, 24, 30), dourado = rgb(214, 178, 72);

    BITMAP* b = create_bitmap(LADO, LADO);
    clear_to_color(b, cor_mascara());
    const int padrao = indice % 5;
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) {
            if (!no_escudo(x, y, 0)) continue;
            if (!no_escudo(x, y, 1)) putpixel(b, x, y, contorno);
            else if (!no_escudo(x, y, 3)) putpixel(b, x, y, dourado);
            else putpixel(b, x, y, segunda_cor_no_padrao(padrao, x, y) ? c2 : c1);
        }
    // The band with the abbreviation, in the second colour with the first for the
    // letters, unless the two are too close to read: then black or white letters.
    rectfill(b, 5, 15, 54, 38, contorno);
    rectfill(b, 6, 16, 53, 37, c2);
    hline(b, 6, 17, 53, dourado);
    hline(b, 6, 36, 53, dourado);
    int letra = c1;
    const int l1 = luminancia(r1, g1, b1), l2 = luminancia(r2, g2, b2);
    if (std::abs(l1 - l2) < 90) letra = l2 > 120 ? rgb(10, 10, 10) : rgb(255, 255, 255);
    texto_grande(b, clube.abrev, 30, 19, 2, letra == cor_mascara() ? rgb(250, 0, 250) : letra);
    // A star above the band.
    const int estrela = rgb(255, 222, 90);
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        line(b, 30, 10, 30 + static_cast<int>(std::lround(5 * std::cos(a))),
             10 + static_cast<int>(std::lround(5 * std::sin(a))), estrela);
    }
    circlefill(b, 30, 10, 1, estrela);
    return b;
}

}  // namespace gerador
