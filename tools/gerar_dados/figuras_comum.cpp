// Helpers of the picture drawings: colours and enlarged text.
#include <cstring>

#include "figuras.h"

namespace gerador {

int rgb(int r, int g, int b) { return makecol(r, g, b); }

int cor_mascara() { return makecol(255, 0, 255); }

// Drawn small on a scratch picture and blown up pixel by pixel, so the letters stay crisp.
void texto_grande(BITMAP* b, const char* texto, int cx, int y, int escala, int cor) {
    const int largura = 8 * static_cast<int>(std::strlen(texto));
    BITMAP* rascunho = create_bitmap(largura, 8);
    clear_to_color(rascunho, cor_mascara());
    textout_ex(rascunho, font, texto, 0, 0, cor, -1);
    BITMAP* grande = create_bitmap(largura * escala, 8 * escala);
    stretch_blit(rascunho, grande, 0, 0, largura, 8, 0, 0, largura * escala, 8 * escala);
    draw_sprite(b, grande, cx - largura * escala / 2, y);
    destroy_bitmap(grande);
    destroy_bitmap(rascunho);
}

BITMAP* reduzir(BITMAP* figura, int lado) {
    BITMAP* p = create_bitmap(lado, lado);
    stretch_blit(figura, p, 0, 0, figura->w, figura->h, 0, 0, lado, lado);
    return p;
}

}  // namespace gerador
