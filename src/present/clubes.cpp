// Crests and shirts of the day's two clubs.
#include "present/clubes.h"

#include <cstdio>

#include "core/partida.h"
#include "data/carregar.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/leitor.h"
#include "data/leitura.h"
#include "data/liga.h"
#include "present/desenho_passos.h"
#include "present/janela.h"
#include "present/lista.h"
#include "present/recursos.h"

namespace jogo {

// A stand-in for a crest that cannot be loaded: a shield of the club's first colour,
// edged in its second, with its abbreviation. A league plays headless without its
// pictures, so a missing crest does not keep the same league out of the window.
static BITMAP* escudo_substituto(const times& t) {
    BITMAP* b = create_bitmap(LADO_ESCUDO, LADO_ESCUDO);
    if (!b) throw erro_recurso("not enough memory for a stand-in crest");
    const int primeira = cor_clube(t.cora1);
    const int segunda = cor_clube(t.cora2);
    clear_to_color(b, bitmap_mask_color(b));
    // The shield: a square top and a pointed foot, edged by drawing it twice.
    rectfill(b, 4, 2, 55, 34, segunda);
    triangle(b, 4, 34, 55, 34, 29, 58, segunda);
    rectfill(b, 7, 5, 52, 34, primeira);
    triangle(b, 7, 34, 52, 34, 29, 54, primeira);
    textout_centre_ex(b, font, t.abrev, 30, 22, segunda, -1);
    return b;
}

// A crest is named by the league's club file, so the message names that file's record
// and field as well as the picture: the user who typed the path finds it by its record.
// The match plays on with a stand-in.
static BITMAP* carregar_escudo(partida& pt, int cod) {
    try {
        return carregar_figura(caminho_na_liga(pt.liga->raiz, pt.liga->equipe[cod].escudo));
    } catch (const erro_recurso&) {
        // The path is the league's Latin-1, as the library hands it to the system in UTF-8.
        const std::string motivo = "cannot load the picture " + latin1_para_utf8(pt.liga->equipe[cod].escudo);
        std::fprintf(stderr, "partida: %s; a stand-in crest is drawn\n",
                     mensagem_dados(arquivo_config(pt.liga->raiz, ARQUIVO_TIMES).exibido, cod + 1, "escudo", motivo).c_str());
        return escudo_substituto(pt.liga->equipe[cod]);
    }
}

void carregar_escudos(janela& jan, partida& pt) {
    for (int lado = 0; lado < 2; ++lado) jan.rec.lados[lado].escudo = carregar_escudo(pt, pt.lados[lado].clube);
}

// Every shirt is a picture of its own, since each is painted differently.
void carregar_camisas(janela& jan, const std::string& raiz) {
    const std::string camisa = caminho_na_liga(raiz, "data/texturas/InGame/jogador.bmp");
    for (figuras_do_lado& f : jan.rec.lados) {
        for (BITMAP*& b : f.jogador) b = carregar_figura(camisa);
        for (BITMAP*& b : f.goleiro) b = carregar_figura(camisa);
    }
    notar_partes_opacas(jan);
}

template <std::size_t N>
static void notar(BITMAP* const (&camisas)[N], retangulo (&opacos)[N]) {
    for (std::size_t i = 0; i < N; ++i) opacos[i] = camisas[i] ? parte_opaca(camisas[i]) : retangulo{};
}

void notar_partes_opacas(janela& jan) {
    for (figuras_do_lado& f : jan.rec.lados) {
        notar(f.jogador, f.opaco_jogador);
        notar(f.goleiro, f.opaco_goleiro);
    }
}

}  // namespace jogo
