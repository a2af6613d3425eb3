// The score digits: a lit seven-segment figure on a dark scoreboard tile.
#include "figuras.h"

namespace gerador {

constexpr int LARGURA_DIGITO = 50, ALTURA_DIGITO = 64;

// Segments a..g of each digit, as in every scoreboard and clock.
static const char* const SEGMENTOS[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                          "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// A long hexagon between two points on one line, thickness 2 * m.
static void segmento(BITMAP* b, int x0, int y0, int x1, int y1, int cor) {
    const int m = 4, folga = 2;
    int p[12];
    if (y0 == y1) {
        const int a = x0 + folga, z = x1 - folga;
        const int v[12] = {a, y0, a + m, y0 - m, z - m, y0 - m, z, y0, z - m, y0 + m, a + m, y0 + m};
        for (int i = 0; i < 12; ++i) p[i] = v[i];
    } else {
        const int a = y0 + folga, z = y1 - folga;
        const int v[12] = {x0, a, x0 + m, a + m, x0 + m, z - m, x0, z, x0 - m, z - m, x0 - m, a + m};
        for (int i = 0; i < 12; ++i) p[i] = v[i];
    }
    polygon(b, 6, p, cor);
}

BITMAP* desenhar_digito(int d) {
    BITMAP* b = create_bitmap(LARGURA_DIGITO, ALTURA_DIGITO);
    clear_to_color(b, cor_mascara());
    // Tile with rounded corners; the corners stay transparent.
    rectfill(b, 3, 0, LARGURA_DIGITO - 4, ALTURA_DIGITO - 1, rgb(70, 76, 92));
    rectfill(b, 0, 3, LARGURA_DIGITO - 1, ALTURA_DIGITO - 4, rgb(70, 76, 92));
    rectfill(b, 2, 2, LARGURA_DIGITO - 3, ALTURA_DIGITO - 3, rgb(10, 11, 16));
    const int esq = 13, dir = 37, topo = 9, meio = 32, base = 55;
    struct { char nome; int x0, y0, x1, y1; } const TRACOS[7] = {
        {'a', esq, topo, dir, topo}, {'b', dir, topo, dir, meio},  {'c', dir, meio, dir, base},
        {'d', esq, base, dir, base}, {'e', esq, meio, esq, base},  {'f', esq, topo, esq, meio},
        {'g', esq, meio, dir, meio},
    };
    const int aceso = rgb(255, 198, 46), apagado = rgb(38, 33, 22);
    for (const auto& t : TRACOS) {
        bool liga = false;
        for (const char* s = SEGMENTOS[d]; *s; ++s) liga = liga || *s == t.nome;
        segmento(b, t.x0, t.y0, t.x1, t.y1, liga ? aceso : apagado);
    }
    return b;
}

// The REPLAY badge, one picture per recorded frame: the recording light blinks and a
// sheen runs across the letters, so the badge seems alive during the replay.
BITMAP* desenhar_replay(int quadro) {
    BITMAP* b = create_bitmap(140, 40);
    clear_to_color(b, cor_mascara());
    rectfill(b, 2, 0, 137, 39, rgb(240, 240, 240));
    rectfill(b, 0, 2, 139, 37, rgb(240, 240, 240));
    rectfill(b, 2, 2, 137, 37, rgb(150, 14, 20));
    rectfill(b, 3, 3, 136, 12, rgb(178, 26, 32));
    const bool luz = quadro <= 3;
    circlefill(b, 18, 20, 7, rgb(90, 8, 12));
    if (luz) {
        circlefill(b, 18, 20, 6, rgb(255, 60, 50));
        circlefill(b, 16, 18, 2, rgb(255, 170, 160));
    }
    texto_grande(b, "REPLAY", 80, 12, 2, rgb(255, 255, 255));
    // The sheen: a slanted band that moves right frame by frame, over the letters only.
    const int faixa = 30 + (quadro - 1) * 18;
    for (int y = 12; y < 28; ++y)
        for (int x = 32; x < 130; ++x) {
            const int d = x - faixa - (28 - y) / 2;
            if (d >= 0 && d < 6 && getpixel(b, x, y) == rgb(255, 255, 255)) putpixel(b, x, y, rgb(255, 236, 120));
        }
    return b;
}

// Shown at (250, 300) while the match stands still: centred on the pitch.
BITMAP* desenhar_pausa() {
    BITMAP* b = create_bitmap(300, 100);
    clear_to_color(b, cor_mascara());
    rectfill(b, 4, 0, 295, 99, rgb(200, 206, 220));
    rectfill(b, 0, 4, 299, 95, rgb(200, 206, 220));
    rectfill(b, 3, 3, 296, 96, rgb(20, 26, 38));
    rectfill(b, 24, 30, 34, 70, rgb(255, 198, 46));
    rectfill(b, 42, 30, 52, 70, rgb(255, 198, 46));
    texto_grande(b, "PAUSADO", 172, 30, 3, rgb(255, 255, 255));
    textout_centre_ex(b, font, "C para continuar", 172, 66, rgb(170, 178, 196), -1);
    return b;
}

}  // namespace gerador
