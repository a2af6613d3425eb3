// The generated pictures: the background's closed regions at the fill seeds, the shirt's two
// regions, the markings where the simulation expects them, and the other pictures.
#include <allegro.h>
#include <gtest/gtest.h>

#include <map>

#include "core/campo.h"
#include "gerador_apoio.h"
#include "pixels_teste.h"

namespace jogo {
namespace {

BITMAP* figura(const std::string& caminho) {
    allegro_sem_tela();
    BITMAP* b = load_bitmap((arvore_de_teste() / caminho).string().c_str(), nullptr);
    EXPECT_NE(b, nullptr) << caminho;
    return b;
}

struct semente {
    const char* regiao;
    ponto_tela p;
    int x0, y0, x1, y1;  // a fill from the seed must stay inside this box
};

// Fills a copy from the seed with a colour the picture does not use; returns the copy.
BITMAP* preencher_copia(BITMAP* b, int x, int y, int nova) {
    BITMAP* c = create_bitmap(b->w, b->h);
    blit(b, c, 0, 0, 0, 0, b->w, b->h);
    floodfill(c, x, y, nova);
    return c;
}

int cor_nova() { return makecol(1, 254, 3); }

// Checks that the fill changed the seed, changed nothing outside the box, and left
// every other seed of the table alone.
void conferir_regiao(BITMAP* b, const semente& s, const std::vector<semente>& todas) {
    SCOPED_TRACE(s.regiao);
    BITMAP* c = preencher_copia(b, s.p.x, s.p.y, cor_nova());
    EXPECT_EQ(getpixel(c, s.p.x, s.p.y), cor_nova());
    const long mudou = pixels_diferentes(c, b);
    const long fora = contar_pixels(c, [&](int x, int y) {
        return getpixel(c, x, y) != getpixel(b, x, y) && (x < s.x0 || x > s.x1 || y < s.y0 || y > s.y1);
    });
    EXPECT_EQ(fora, 0) << "the fill leaked out of its box";
    EXPECT_GT(mudou, 100) << "the region is a speck";
    for (const semente& o : todas)
        if (&o != &s) {
            EXPECT_EQ(getpixel(c, o.p.x, o.p.y), getpixel(b, o.p.x, o.p.y)) << "reached " << o.regiao;
        }
    destroy_bitmap(c);
}

TEST(GeradorFiguras, BackgroundSeedsEachFillOneClosedRegionOfTheBottomStrip) {
    BITMAP* b = figura("data/texturas/InGame/back2.bmp");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->w, 800);
    ASSERT_EQ(b->h, 700);
    const std::vector<semente> SEMENTES = {
        {"home panel frame", SEMENTE_MOLDURA_HOME, 0, 598, 186, 699},
        {"home panel inside", SEMENTE_INTERIOR_HOME, 8, 604, 180, 696},
        {"away panel frame", SEMENTE_MOLDURA_AWAY, 610, 598, 799, 699},
        {"away panel inside", SEMENTE_INTERIOR_AWAY, 618, 604, 795, 696},
        {"marker left half", SEMENTE_MARCADOR_ESQUERDA, 182, 650, 219, 692},
        {"marker right half", SEMENTE_MARCADOR_DIREITA, 215, 650, 258, 692},
    };
    for (const semente& s : SEMENTES) conferir_regiao(b, s, SEMENTES);
    destroy_bitmap(b);
}

int luz(int c) { return (getr(c) * 299 + getg(c) * 587 + getb(c) * 114) / 1000; }
bool branca(int c) { return getr(c) > 220 && getg(c) > 220 && getb(c) > 220; }
bool verde(int c) { return getg(c) > getr(c) + 40 && getg(c) > getb(c) + 40; }

TEST(GeradorFiguras, BackgroundMarkingsStandWhereTheSimulationPlays) {
    BITMAP* b = figura("data/texturas/InGame/back2.bmp");
    ASSERT_NE(b, nullptr);
    // Goal lines at x 10 and 790 along the whole pitch.
    for (int y = 100; y < 585; y += 7) {
        EXPECT_TRUE(branca(getpixel(b, 10, y))) << "left goal line at y " << y;
        EXPECT_TRUE(branca(getpixel(b, 790, y))) << "right goal line at y " << y;
    }
    EXPECT_TRUE(branca(getpixel(b, 402, 341)));                     // centre spot
    EXPECT_TRUE(branca(getpixel(b, 402, 150)));                     // halfway line through it
    EXPECT_TRUE(branca(getpixel(b, 402 + 70, 341)) || branca(getpixel(b, 402 + 69, 341)));  // centre circle
    EXPECT_TRUE(branca(getpixel(b, 175, 300)) && branca(getpixel(b, 645, 300)));  // penalty area fronts
    EXPECT_TRUE(branca(getpixel(b, 100, 200)) && branca(getpixel(b, 100, 485)));  // and sides
    EXPECT_TRUE(verde(getpixel(b, 250, 250)) && verde(getpixel(b, 100, 250)));    // grass
    // Both strips dark: the texts drawn on them must stand out.
    long soma = 0;
    for (int y = 0; y < 95; ++y)
        for (int x = 0; x < 800; ++x) soma += luz(getpixel(b, x, y));
    EXPECT_LT(soma / (95 * 800), 50);
    // Plain where the commentary line is centred.
    const int fundo = getpixel(b, 400, 650);
    for (int y = 630; y < 675; ++y)
        for (int x = 262; x < 600; ++x) ASSERT_EQ(getpixel(b, x, y), fundo) << x << "," << y;
    EXPECT_LT(luz(fundo), 50);
    destroy_bitmap(b);
}

TEST(GeradorFiguras, ShirtTrimAndBodyAreTwoClosedRegionsAndTheNumberSitsOnTheBody) {
    BITMAP* b = figura("data/texturas/InGame/jogador.bmp");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->w, 50);
    EXPECT_EQ(b->h, 50);
    const int mascara = makecol(255, 0, 255);
    EXPECT_EQ(getpixel(b, 0, 0), mascara);
    EXPECT_EQ(getpixel(b, 49, 0), mascara);
    EXPECT_NE(getpixel(b, 13, 24), getpixel(b, 25, 25)) << "one region colour would tie them on a fill";

    BITMAP* acabamento = preencher_copia(b, 13, 24, cor_nova());
    EXPECT_EQ(getpixel(acabamento, 13, 24), cor_nova());
    EXPECT_EQ(getpixel(acabamento, 25, 25), getpixel(b, 25, 25));
    EXPECT_EQ(getpixel(acabamento, 0, 0), mascara);
    // The trim holds both sleeves: the right one takes the colour too.
    EXPECT_EQ(getpixel(acabamento, 50 - 13, 24), cor_nova());

    BITMAP* corpo = preencher_copia(b, 25, 25, cor_nova());
    EXPECT_EQ(getpixel(corpo, 13, 24), getpixel(b, 13, 24));
    EXPECT_EQ(getpixel(corpo, 0, 0), mascara);
    // The number (8 px high, top at y 21, centred on x 26) lies on the body.
    for (int y = 21; y < 29; ++y)
        for (int x = 19; x <= 33; ++x) EXPECT_EQ(getpixel(corpo, x, y), cor_nova()) << x << "," << y;
    destroy_bitmap(corpo);
    destroy_bitmap(acabamento);
    destroy_bitmap(b);
}

bool iguais(BITMAP* a, BITMAP* b) {
    return a->w == b->w && a->h == b->h && pixels_diferentes(a, b) == 0;
}

TEST(GeradorFiguras, DigitsAndReplayFramesAllDifferAndShareTheirSize) {
    std::vector<std::string> digitos, quadros;
    for (int d = 0; d < 10; ++d) digitos.push_back("data/texturas/InGame/" + std::to_string(d) + ".bmp");
    for (int q = 1; q <= 6; ++q) quadros.push_back("data/texturas/InGame/r" + std::to_string(q) + ".bmp");
    for (const auto& lista : {digitos, quadros}) {
        std::vector<BITMAP*> f;
        for (const auto& n : lista) {
            f.push_back(figura(n));
            ASSERT_NE(f.back(), nullptr);
        }
        for (size_t i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f[i]->w, f[0]->w);
            EXPECT_EQ(f[i]->h, f[0]->h);
            for (size_t j = i + 1; j < f.size(); ++j) EXPECT_FALSE(iguais(f[i], f[j])) << lista[i] << " = " << lista[j];
        }
        // Score digits sit at y 0 above the club names at y 70.
        EXPECT_LE(f[0]->h, 70);
        for (BITMAP* b : f) destroy_bitmap(b);
    }
}

TEST(GeradorFiguras, SpritesAreMaskedAndSizedForTheirPlaces) {
    const struct {
        const char* arquivo;
        int max_w, max_h;
    } FIGURAS[] = {
        {"data/texturas/InGame/bola5.bmp", 50, 50},   {"data/texturas/InGame/impedido.bmp", 30, 40},
        {"data/texturas/InGame/pausado.bmp", 300, 100}, {"data/texturas/InGame/r1.bmp", 200, 60},
        {"data/texturas/escudos/ASA.bmp", 64, 64},    {"data/texturas/escudos/mini/ASA.bmp", 32, 32},
    };
    for (const auto& f : FIGURAS) {
        SCOPED_TRACE(f.arquivo);
        BITMAP* b = figura(f.arquivo);
        ASSERT_NE(b, nullptr);
        EXPECT_LE(b->w, f.max_w);
        EXPECT_LE(b->h, f.max_h);
        EXPECT_EQ(getpixel(b, 0, 0), makecol(255, 0, 255)) << "corner not transparent";
        destroy_bitmap(b);
    }
}

TEST(GeradorFiguras, EveryCrestWearsItsClubsFirstColour) {
    const auto t = ler_tokens(arvore_de_teste() / "data/config/times.txt");
    ASSERT_EQ(t.size(), 40u * 12);
    const std::map<std::string, int> CORES = {
        {"clBlack", makecol(0, 0, 0)},         {"clWhite", makecol(255, 255, 255)}, {"clBlue", makecol(0, 0, 255)},
        {"clRed", makecol(255, 0, 0)},         {"clMaroon", makecol(128, 0, 0)},   {"clSkyBlue", makecol(128, 128, 255)},
        {"clBackground", makecol(64, 64, 255)}, {"clGreen", makecol(0, 128, 0)},    {"clYellow", makecol(255, 255, 0)},
    };
    for (int c = 0; c < 40; ++c) {
        SCOPED_TRACE(t[c * 12 + 7]);
        BITMAP* b = figura(t[c * 12 + 7]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->w, 60);
        EXPECT_EQ(b->h, 60);
        EXPECT_GT(pixels_da_cor(b, CORES.at(t[c * 12 + 8])), 200);
        destroy_bitmap(b);
    }
}

}  // namespace
}  // namespace jogo
