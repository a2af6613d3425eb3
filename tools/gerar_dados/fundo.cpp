// The match background: pitch with its markings, the top strip and the bottom panels.
#include <algorithm>
#include <cmath>

#include "figuras.h"
#include "sorteio.h"

namespace gerador {

// Where the simulation puts things: goal lines at x 10 and 790, touch lines at
// y 95 and 587, the centre spot at (402, 341), goal mouths y 305..370.
constexpr int ESQ = 10, DIR = 790, TOPO = 95, BASE = 587;
constexpr int CX = 402, CY = 341;
constexpr int FAIXA_BAIXO = 595;

static int linha_branca() { return rgb(244, 246, 240); }

// Mown stripes with a faint grain, so the grass does not look painted.
static void gramado(BITMAP* b) {
    sorteio r(77);
    for (int y = TOPO; y < FAIXA_BAIXO; ++y)
        for (int x = 0; x < 800; ++x) {
            const bool clara = ((x - ESQ + 650) / 65) % 2 == 0;
            const int grao = r.entre(-5, 5);
            putpixel(b, x, y, clara ? rgb(52 + grao, 146 + grao, 62 + grao) : rgb(42 + grao, 128 + grao, 52 + grao));
        }
}

// Two pixels wide, like every marking.
static void retangulo_linha(BITMAP* b, int x0, int y0, int x1, int y1) {
    rect(b, x0, y0, x1, y1, linha_branca());
    rect(b, x0 + 1, y0 + 1, x1 - 1, y1 - 1, linha_branca());
}

// A ring of the given radius; only the part where dentro(x) holds is drawn.
template <typename F>
static void arco(BITMAP* b, int cx, int cy, double raio, F dentro) {
    const int r = static_cast<int>(raio) + 2;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d > raio - 1.6 && d <= raio + 0.4 && dentro(x, y)) putpixel(b, x, y, linha_branca());
        }
}

// Seen from above: the nets between x0 and x1 beyond the goal line, the posts on it.
// The goal line itself stays white across the mouth.
static void gol(BITMAP* b, int x0, int x1, int fundo, int poste) {
    rectfill(b, x0, 303, x1, 372, rgb(30, 84, 40));
    for (int y = 305; y < 372; y += 4) hline(b, x0, y, x1, rgb(170, 186, 170));
    for (int x = x0 + 1; x <= x1; x += 4) vline(b, x, 303, 372, rgb(170, 186, 170));
    vline(b, fundo, 302, 373, rgb(200, 204, 200));
    hline(b, x0, 302, x1, linha_branca());
    hline(b, x0, 373, x1, linha_branca());
    rectfill(b, poste - 1, 301, poste + 1, 304, rgb(255, 255, 255));
    rectfill(b, poste - 1, 371, poste + 1, 374, rgb(255, 255, 255));
}

static void marcacoes(BITMAP* b) {
    retangulo_linha(b, ESQ, TOPO, DIR, BASE);
    rectfill(b, CX - 1, TOPO, CX, BASE, linha_branca());
    arco(b, CX, CY, 70, [](int, int) { return true; });
    circlefill(b, CX, CY, 3, linha_branca());
    // Penalty areas are the shooting zones: x 10..175 and 645..790, y 200..485.
    retangulo_linha(b, ESQ, 200, 175, 485);
    retangulo_linha(b, 645, 200, DIR, 485);
    retangulo_linha(b, ESQ, 268, 62, 407);
    retangulo_linha(b, 738, 268, DIR, 407);
    // The arcs keep the centre circle's radius and stand out of both areas alike.
    circlefill(b, 134, CY, 2, linha_branca());
    circlefill(b, 686, CY, 2, linha_branca());
    arco(b, 134, CY, 68, [](int x, int) { return x > 176; });
    arco(b, 686, CY, 68, [](int x, int) { return x < 644; });
    arco(b, ESQ, TOPO, 11, [](int x, int y) { return x > ESQ && y > TOPO; });
    arco(b, DIR, TOPO, 11, [](int x, int y) { return x < DIR && y > TOPO; });
    arco(b, ESQ, BASE, 11, [](int x, int y) { return x > ESQ && y < BASE; });
    arco(b, DIR, BASE, 11, [](int x, int y) { return x < DIR && y < BASE; });
    gol(b, 0, ESQ - 1, 0, ESQ);
    gol(b, DIR + 1, 799, 799, DIR);
}

static void placa(BITMAP* b, int x0, int y0, int x1, int y1) {
    rectfill(b, x0, y0, x1, y1, rgb(30, 37, 52));
    rect(b, x0, y0, x1, y1, rgb(78, 94, 122));
    hline(b, x0 + 1, y0 + 1, x1 - 1, rgb(52, 63, 84));
}

// Dark, with plates under the stadium texts, the score and the clock.
static void faixa_de_cima(BITMAP* b) {
    rectfill(b, 0, 0, 799, TOPO - 1, rgb(16, 20, 28));
    placa(b, 6, 6, 216, 82);
    placa(b, 222, 2, 592, 82);
    placa(b, 606, 6, 794, 82);
    rectfill(b, 387, 22, 412, 26, rgb(150, 160, 180));  // the dash between the two scores
    hline(b, 0, TOPO - 2, 799, rgb(58, 70, 92));
}

// A closed card: outline, a frame ring and an inside of two other colours, so a fill
// from a seed in the ring or in the inside stays where it is.
static void cartao(BITMAP* b, int x0, int y0, int x1, int y1, int borda_x, int borda_y) {
    const int contorno = rgb(196, 204, 218);
    rect(b, x0 - 1, y0 - 1, x1 + 1, y1 + 1, contorno);
    rectfill(b, x0, y0, x1, y1, rgb(96, 104, 122));
    rect(b, x0 + borda_x - 1, y0 + borda_y - 1, x1 - borda_x + 1, y1 - borda_y + 1, contorno);
    rectfill(b, x0 + borda_x, y0 + borda_y, x1 - borda_x, y1 - borda_y, rgb(46, 52, 66));
}

// The bottom strip: the two statistics cards (frames around SEMENTE_MOLDURA_HOME and
// SEMENTE_MOLDURA_AWAY, insides around SEMENTE_INTERIOR_HOME and SEMENTE_INTERIOR_AWAY of
// core/campo.h), the possession marker in two halves (around SEMENTE_MARCADOR_ESQUERDA
// and SEMENTE_MARCADOR_DIREITA) and plain dark room for the commentary line at y 650.
static void faixa_de_baixo(BITMAP* b) {
    rectfill(b, 0, FAIXA_BAIXO, 799, 699, rgb(16, 20, 28));
    hline(b, 0, FAIXA_BAIXO + 1, 799, rgb(58, 70, 92));
    cartao(b, 4, 606, 181, 695, 10, 8);
    cartao(b, 616, 606, 796, 695, 10, 8);
    const int contorno = rgb(196, 204, 218);
    rect(b, 184 - 1, 660 - 1, 250 + 1, 684 + 1, contorno);
    rectfill(b, 184, 660, 216, 684, rgb(112, 120, 138));
    vline(b, 217, 660, 684, contorno);
    rectfill(b, 218, 660, 250, 684, rgb(76, 84, 100));
}

BITMAP* desenhar_fundo() {
    BITMAP* b = create_bitmap(800, 700);
    gramado(b);
    marcacoes(b);
    faixa_de_cima(b);
    faixa_de_baixo(b);
    return b;
}

}  // namespace gerador
