// The player sprite, the ball and the offside flag.
#include "figuras.h"

namespace gerador {

// A player seen from the front. The trim (both sleeves joined by the shoulder yoke,
// holding (13, 24)) and the body (holding (25, 25), where the number goes at y 21..28)
// are two regions of different greys, each closed by a dark outline, so the club's
// two colours fill them separately whatever those colours are.
BITMAP* desenhar_camisa() {
    BITMAP* b = create_bitmap(50, 50);
    clear_to_color(b, cor_mascara());
    const int contorno = rgb(24, 24, 28), pele = rgb(222, 178, 138), cabelo = rgb(58, 40, 28);
    const int acabamento = rgb(226, 226, 230), corpo = rgb(168, 168, 176);

    // Head.
    circlefill(b, 25, 7, 6, contorno);
    circlefill(b, 25, 7, 5, pele);
    arc(b, 25, 7, itofix(10), itofix(118), 5, cabelo);
    rectfill(b, 21, 2, 29, 4, cabelo);
    // Arms below the sleeves.
    rectfill(b, 6, 28, 13, 34, contorno);
    rectfill(b, 7, 28, 12, 33, pele);
    rectfill(b, 37, 28, 44, 34, contorno);
    rectfill(b, 38, 28, 43, 33, pele);
    // Shirt silhouette in outline, then the trim and the body inside it.
    rectfill(b, 5, 13, 45, 28, contorno);
    rectfill(b, 15, 12, 35, 41, contorno);
    rectfill(b, 6, 15, 15, 27, acabamento);   // left sleeve
    rectfill(b, 16, 13, 34, 17, acabamento);  // shoulder yoke
    rectfill(b, 35, 15, 44, 27, acabamento);  // right sleeve
    rectfill(b, 17, 19, 33, 40, corpo);
    // Shorts, legs and socks.
    rectfill(b, 16, 42, 34, 45, contorno);
    rectfill(b, 17, 42, 33, 44, rgb(36, 38, 52));
    rectfill(b, 18, 46, 23, 49, rgb(235, 235, 235));
    rectfill(b, 27, 46, 32, 49, rgb(235, 235, 235));
    return b;
}

// The program repaints the ball every frame; this is its resting look.
BITMAP* desenhar_bola() {
    BITMAP* b = create_bitmap(50, 50);
    clear_to_color(b, cor_mascara());
    circlefill(b, 25, 25, 4, rgb(248, 248, 248));
    circle(b, 25, 25, 4, rgb(0, 0, 0));
    putpixel(b, 25, 25, rgb(0, 0, 0));
    return b;
}

// The linesman's flag, drawn beside a player who stands offside.
BITMAP* desenhar_impedido() {
    BITMAP* b = create_bitmap(22, 28);
    clear_to_color(b, cor_mascara());
    rectfill(b, 1, 1, 3, 27, rgb(30, 30, 30));
    rectfill(b, 2, 1, 2, 26, rgb(190, 190, 190));
    rectfill(b, 4, 2, 21, 12, rgb(30, 30, 30));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const int c = (x + y) % 2 ? rgb(255, 214, 0) : rgb(230, 30, 30);
            rectfill(b, 5 + 4 * x, 3 + 3 * y, 8 + 4 * x, 5 + 3 * y, c);
        }
    return b;
}

}  // namespace gerador
