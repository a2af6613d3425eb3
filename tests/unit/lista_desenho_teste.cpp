// The drawing operations against the library's own drawing, pixel by pixel: sprites at
// the edges and corners of the bitmap and of a clip, scaled players, texts.
#include <allegro.h>
#include <gtest/gtest.h>

#include "estado_teste.h"
#include "pixels_teste.h"
#include "present/janela.h"
#include "present/lista.h"
#include "present/recursos.h"
#include "present/sem_tela.h"

namespace jogo {
namespace {

// A sprite with transparent holes and pixels of every byte value around the mask's.
BITMAP* sprite_de_teste(int largura, int altura) {
    BITMAP* f = create_bitmap(largura, altura);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            const bool buraco = (x * 7 + y * 3) % 5 == 0;
            putpixel(f, x, y, buraco ? bitmap_mask_color(f) : makecol(x * 40 % 256, 255 - y * 30 % 256, (x + y) % 2 ? 255 : 0));
        }
    putpixel(f, 1, 1, makecol(254, 0, 255));  // next to the mask colour, but opaque
    return f;
}

BITMAP* fundo_de_teste() {
    BITMAP* b = create_bitmap(120, 90);
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) putpixel(b, x, y, makecol(x, y, 90));
    return b;
}

class ListaDesenho : public ::testing::Test {
protected:
    void SetUp() override {
        allegro_sem_tela();
        f = sprite_de_teste(23, 17);
        limpo = fundo_de_teste();
        a = fundo_de_teste();
        b = fundo_de_teste();
    }
    void TearDown() override {
        for (BITMAP* x : {f, limpo, a, b}) destroy_bitmap(x);
    }
    BITMAP *f = nullptr, *limpo = nullptr, *a = nullptr, *b = nullptr;
    lista_desenho l;
};

TEST_F(ListaDesenho, SpritesMatchTheLibrarysMaskedDrawingAtEveryEdge) {
    const int xs[] = {-30, -23, -22, -5, 0, 1, 5, 50, 90, 96, 97, 100, 119, 120};
    const int ys[] = {-20, -17, -16, -3, 0, 3, 40, 60, 72, 73, 89, 90};
    for (bool com_recorte : {false, true}) {
        for (int x : xs)
            for (int y : ys) {
                SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ") clip " << com_recorte);
                for (BITMAP* alvo : {a, b}) {
                    set_clip_rect(alvo, 0, 0, alvo->w - 1, alvo->h - 1);
                    blit(limpo, alvo, 0, 0, 0, 0, limpo->w, limpo->h);
                    if (com_recorte) set_clip_rect(alvo, 10, 7, 100, 70);
                }
                draw_sprite(a, f, x, y);
                l.limpar();
                l.figura(f, x, y);
                desenhar(b, l);
                EXPECT_EQ(pixels_diferentes(a, b), 0);
            }
    }
}

TEST_F(ListaDesenho, PlayersScaledToTheirSizeMatchTheLibrarysScaledDrawing) {
    BITMAP* camisa = sprite_de_teste(50, 50);
    for (int lado : {50, 55, 20}) {
        for (int x : {-10, 0, 80}) {
            SCOPED_TRACE(testing::Message() << "side " << lado << " at x " << x);
            stretch_sprite(a, camisa, x, 30, lado, lado);
            l.limpar();
            l.esticada(camisa, x, 30, lado, parte_opaca(camisa));
            desenhar(b, l);
            EXPECT_EQ(pixels_diferentes(a, b), 0);
        }
    }
    destroy_bitmap(camisa);
}

// A shirt with margins of the mask colour around it, left, top, right and bottom.
BITMAP* camisa_com_margem(int esquerda = 5, int topo = 1, int direita = 4, int baixo = 0) {
    BITMAP* f = create_bitmap(50, 50);
    clear_to_color(f, bitmap_mask_color(f));
    rectfill(f, esquerda, topo, 49 - direita, 49 - baixo, makecol(0, 0, 200));
    putpixel(f, esquerda, topo, makecol(255, 255, 255));
    putpixel(f, 49 - direita, 49 - baixo, makecol(255, 255, 255));
    return f;
}

// Pixels of `b` that differ from `limpo` outside `r`.
long fora_da_area(BITMAP* limpo, BITMAP* b, retangulo r) {
    return contar_pixels(b, [&](int x, int y) {
        const bool dentro = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        return !dentro && getpixel(limpo, x, y) != getpixel(b, x, y);
    });
}

TEST_F(ListaDesenho, TheOpaquePartOfASpriteIsItsSmallestBoundingBox) {
    BITMAP* camisa = camisa_com_margem();
    const retangulo r = parte_opaca(camisa);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.w, 41);
    EXPECT_EQ(r.h, 49);
    clear_to_color(camisa, bitmap_mask_color(camisa));
    EXPECT_EQ(parte_opaca(camisa).w, 0);
    destroy_bitmap(camisa);
}

// The area an operation gives is all it may change: anything drawn outside it would be
// left on the screen when the frame is drawn again only where things changed.
TEST_F(ListaDesenho, ScaledShirtsChangeNothingOutsideTheirArea) {
    for (int margem : {0, 1, 2, 3, 5, 7, 13}) {
        BITMAP* camisa = camisa_com_margem(margem, 13 - margem, (margem * 3) % 8, margem / 2);
        const retangulo opaco = parte_opaca(camisa);
        for (int lado = 10; lado <= 100; ++lado) {
            SCOPED_TRACE(testing::Message() << "margin " << margem << " side " << lado);
            blit(limpo, b, 0, 0, 0, 0, limpo->w, limpo->h);
            l.limpar();
            l.esticada(camisa, 7, 3, lado, opaco);
            desenhar(b, l);
            EXPECT_EQ(fora_da_area(limpo, b, l[0].area), 0);
            // and a shirt with a margin changes less than its square
            if (lado >= 50 && margem > 0) {
                EXPECT_LT(l[0].area.w, lado);
            }
        }
        destroy_bitmap(camisa);
    }
}

TEST_F(ListaDesenho, TheBallChangesNothingOutsideItsArea) {
    BITMAP* guardada = jan.rec.bola3;
    jan.rec.bola3 = create_bitmap(50, 50);
    for (int raio : {-2, 0, 3, 11, 22, 23, 24, 30}) {
        SCOPED_TRACE(testing::Message() << "radius " << raio);
        blit(limpo, b, 0, 0, 0, 0, limpo->w, limpo->h);
        l.limpar();
        l.bola(jan, 20, 10, raio);
        desenhar(b, l);
        EXPECT_EQ(fora_da_area(limpo, b, l[0].area), 0);
        if (raio >= 0 && raio <= 22) {
            EXPECT_EQ(l[0].area.w, 2 * raio + 3);
        }
    }
    destroy_bitmap(jan.rec.bola3);
    jan.rec.bola3 = guardada;
}

TEST_F(ListaDesenho, TextsMatchTheLibrarysFormattedText) {
    const int branco = makecol(255, 255, 255), azul = makecol(0, 0, 200);
    textprintf_ex(a, font, 3, 5, branco, azul, "Renda: R$ %.2f", 98765.4f);
    textprintf_centre_ex(a, font, 60, 40, azul, branco, "%s", "Conceição");
    textprintf_ex(a, font, -12, 80, branco, azul, "Posse de Bola...%d%%", 100);
    l.limpar();
    l.texto(3, 5, branco, azul, "Renda: R$ %.2f", 98765.4f);
    l.texto_centrado(60, 40, azul, branco, "%s", "Conceição");
    l.texto(-12, 80, branco, azul, "Posse de Bola...%d%%", 100);
    desenhar(b, l);
    EXPECT_EQ(pixels_diferentes(a, b), 0);
    // Each text's box is what the operation says it may change.
    EXPECT_EQ(l[0].area.w, text_length(font, "Renda: R$ 98765.40"));
    EXPECT_EQ(l[1].area.x, 60 - text_length(font, "Conceição") / 2);
    EXPECT_EQ(l[2].area.h, text_height(font));
}

}  // namespace
}  // namespace jogo
