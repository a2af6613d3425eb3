// Painting of the shirt sprites in club colours with their numbers.
#include "present/camisas.h"

#include <cstdio>

#include "core/partida.h"
#include "data/liga.h"
#include "present/clubes.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {

static int cor_em(BITMAP* b, const int (&rgb)[3]) {
    return makecol_depth(bitmap_color_depth(b), rgb[0], rgb[1], rgb[2]);
}

void pintar_camisa(janela& jan, BITMAP* camisa, const times& clube, int numero, tipo_camisa tipo) {
    const int primeira = cor_em(camisa, clube.cora1);
    const int segunda = cor_em(camisa, clube.cora2);
    const bool goleiro = tipo == tipo_camisa::goleiro;
    const int corpo = goleiro ? segunda : primeira;
    const int friso = goleiro ? primeira : segunda;
    // The region taking the second colour is filled first: on a picture whose two
    // seeds share one region the first colour then covers it all.
    if (goleiro) {
        floodfill(camisa, 25, 25, corpo);
        floodfill(camisa, 13, 24, friso);
    } else {
        floodfill(camisa, 13, 24, friso);
        floodfill(camisa, 25, 25, corpo);
    }
    std::snprintf(jan.num, sizeof jan.num, "%d", numero);
    textprintf_centre_ex(camisa, font, 26, 21, friso, corpo, "%s", jan.num);
}

// Substitutes get their shirts too; empty slots keep the blank picture.
void pintar_camisas(janela& jan, partida& pt) {
    for (int lado = 0; lado < 2; ++lado) {
        const lado_da_partida& l = pt.lados[lado];
        figuras_do_lado& f = jan.rec.lados[lado];
        const times& clube = l.equipe;
        for (int i = 0; i < l.num_jogadores; ++i)
            pintar_camisa(jan, f.jogador[i], clube, l.jogador[i].numero, tipo_camisa::linha);
        for (int i = 0; i < l.num_goleiros; ++i)
            pintar_camisa(jan, f.goleiro[i], clube, l.goleiro[i].numero, tipo_camisa::goleiro);
    }
    // A club colour may be the mask colour, or a fill may reach past the shirt.
    notar_partes_opacas(jan);
}

}  // namespace jogo
