// Shirt sprites painted in club colours with their numbers, on memory bitmaps.
#include <gtest/gtest.h>

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/partida.h"
#include "data/liga.h"
#include "estado_teste.h"
#include "plataforma_teste.h"
#include "present/camisas.h"
#include "present/clubes.h"
#include "present/janela.h"
#include "present/recursos.h"

namespace jogo {
namespace {

int cor(const int (&rgb)[3]) { return makecol(rgb[0], rgb[1], rgb[2]); }

const int BRANCO_RGB[3] = {255, 255, 255};

// A blank shirt: a white trim box around (13, 24) and a white body box around
// (25, 25), each closed by a black border, on the magenta mask.
BITMAP* camisa_em_branco() {
    BITMAP* b = create_bitmap(50, 50);
    clear_to_color(b, makecol(255, 0, 255));
    rect(b, 5, 17, 19, 33, makecol(0, 0, 0));
    rectfill(b, 6, 18, 18, 32, makecol(255, 255, 255));
    rect(b, 20, 14, 46, 46, makecol(0, 0, 0));
    rectfill(b, 21, 15, 45, 45, makecol(255, 255, 255));
    return b;
}

// One shirt with a single white region holding both seeds.
BITMAP* camisa_de_uma_regiao() {
    BITMAP* b = create_bitmap(50, 50);
    clear_to_color(b, makecol(255, 0, 255));
    rectfill(b, 5, 10, 45, 45, makecol(255, 255, 255));
    return b;
}

class Camisas : public ::testing::Test {
protected:
    void SetUp() override {
        allegro_sem_tela();
        partida_de_teste();
        int azul[3] = {0, 0, 255}, amarelo[3] = {255, 255, 0};
        std::copy(azul, azul + 3, clube.cora1);
        std::copy(amarelo, amarelo + 3, clube.cora2);
    }

    // The number must be the font's own glyphs, in `texto` on a `fundo` box,
    // with its top at y 21 and centred on x 26.
    static void conferir_numero(BITMAP* camisa, const std::string& n, int texto, int fundo) {
        int largura = text_length(font, n.c_str());
        BITMAP* modelo = create_bitmap(largura, 8);
        textout_ex(modelo, font, n.c_str(), 0, 0, 1, 0);
        int esquerda = 26 - largura / 2, tinta = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < largura; ++x) {
                bool letra = getpixel(modelo, x, y) == 1;
                tinta += letra;
                ASSERT_EQ(getpixel(camisa, esquerda + x, 21 + y), letra ? texto : fundo)
                    << "number " << n << " at " << x << "," << y;
            }
        EXPECT_GT(tinta, 0);
        destroy_bitmap(modelo);
    }

    times clube{};
};

TEST_F(Camisas, OutfieldTrimInTheSecondColourBodyInTheFirst) {
    BITMAP* b = camisa_em_branco();
    pintar_camisa(jan, b, clube, 7, tipo_camisa::linha);
    EXPECT_EQ(getpixel(b, 13, 24), cor(clube.cora2));
    EXPECT_EQ(getpixel(b, 6, 32), cor(clube.cora2));
    EXPECT_EQ(getpixel(b, 25, 40), cor(clube.cora1));
    EXPECT_EQ(getpixel(b, 45, 15), cor(clube.cora1));
    EXPECT_EQ(getpixel(b, 5, 17), makecol(0, 0, 0));     // the borders stay
    EXPECT_EQ(getpixel(b, 0, 0), makecol(255, 0, 255));  // and so does the mask
    conferir_numero(b, "7", cor(clube.cora2), cor(clube.cora1));
    destroy_bitmap(b);
}

TEST_F(Camisas, KeeperColoursAreSwapped) {
    BITMAP* b = camisa_em_branco();
    pintar_camisa(jan, b, clube, 1, tipo_camisa::goleiro);
    EXPECT_EQ(getpixel(b, 13, 24), cor(clube.cora1));
    EXPECT_EQ(getpixel(b, 25, 40), cor(clube.cora2));
    conferir_numero(b, "1", cor(clube.cora1), cor(clube.cora2));
    destroy_bitmap(b);
}

TEST_F(Camisas, NumbersOfAnyWidthAreCentredOnTheShirt) {
    for (int n : {5, 10, 100, -3}) {
        BITMAP* b = camisa_em_branco();
        pintar_camisa(jan, b, clube, n, tipo_camisa::linha);
        conferir_numero(b, std::to_string(n), cor(clube.cora2), cor(clube.cora1));
        destroy_bitmap(b);
    }
}

// When both seeds share one region the second fill repaints it: the first
// colour covers it for outfield players and keepers alike.
TEST_F(Camisas, OneRegionEndsInTheFirstColourEitherWay) {
    for (tipo_camisa t : {tipo_camisa::linha, tipo_camisa::goleiro}) {
        BITMAP* b = camisa_de_uma_regiao();
        pintar_camisa(jan, b, clube, 9, t);
        EXPECT_EQ(getpixel(b, 13, 24), cor(clube.cora1));
        EXPECT_EQ(getpixel(b, 40, 40), cor(clube.cora1));
        destroy_bitmap(b);
    }
}

TEST_F(Camisas, EveryFilledSquadSlotIsPaintedAndTheRestLeftBlank) {
    recursos_partida antes = jan.rec;
    for (BITMAP*& b : jan.rec.lados[0].jogador) b = camisa_em_branco();
    for (BITMAP*& b : jan.rec.lados[0].goleiro) b = camisa_em_branco();
    for (BITMAP*& b : jan.rec.lados[1].jogador) b = camisa_em_branco();
    for (BITMAP*& b : jan.rec.lados[1].goleiro) b = camisa_em_branco();

    pt.lados[0].clube = 3;
    pt.lados[1].clube = 8;
    lg.equipe[3] = clube;
    int verde[3] = {0, 128, 0}, grena[3] = {128, 0, 0};
    std::copy(verde, verde + 3, lg.equipe[8].cora1);
    std::copy(grena, grena + 3, lg.equipe[8].cora2);
    pt.lados[0].num_jogadores = 2;
    pt.lados[0].num_goleiros = 1;
    pt.lados[1].num_jogadores = 17;
    pt.lados[1].num_goleiros = 3;
    pt.lados[0].jogador[0].numero = 10;
    pt.lados[0].jogador[1].numero = 4;
    pt.lados[0].goleiro[0].numero = 1;
    for (int i = 0; i < 17; ++i) pt.lados[1].jogador[i].numero = 20 + i;
    for (int i = 0; i < 3; ++i) pt.lados[1].goleiro[i].numero = 12 + i;

    vestir_lados();
    pintar_camisas(jan, pt);

    conferir_numero(jan.rec.lados[0].jogador[0], "10", cor(clube.cora2), cor(clube.cora1));
    conferir_numero(jan.rec.lados[0].jogador[1], "4", cor(clube.cora2), cor(clube.cora1));
    EXPECT_EQ(getpixel(jan.rec.lados[0].jogador[1], 25, 40), cor(clube.cora1));
    conferir_numero(jan.rec.lados[0].goleiro[0], "1", cor(clube.cora1), cor(clube.cora2));
    for (int i = 2; i < 17; ++i)
        EXPECT_EQ(getpixel(jan.rec.lados[0].jogador[i], 25, 40), cor(BRANCO_RGB)) << "home " << i;
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(getpixel(jan.rec.lados[0].goleiro[i], 25, 40), cor(BRANCO_RGB)) << "keeper " << i;
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(getpixel(jan.rec.lados[1].jogador[i], 13, 24), cor(lg.equipe[8].cora2)) << "away " << i;
        conferir_numero(jan.rec.lados[1].jogador[i], std::to_string(20 + i), cor(lg.equipe[8].cora2),
                        cor(lg.equipe[8].cora1));
    }
    for (int i = 0; i < 3; ++i)
        conferir_numero(jan.rec.lados[1].goleiro[i], std::to_string(12 + i), cor(lg.equipe[8].cora1),
                        cor(lg.equipe[8].cora2));

    for (BITMAP* b : jan.rec.lados[0].jogador) destroy_bitmap(b);
    for (BITMAP* b : jan.rec.lados[0].goleiro) destroy_bitmap(b);
    for (BITMAP* b : jan.rec.lados[1].jogador) destroy_bitmap(b);
    for (BITMAP* b : jan.rec.lados[1].goleiro) destroy_bitmap(b);
    jan.rec = antes;
}

// A league plays headless without its pictures; in the window a crest that cannot be
// loaded is said, naming the club file's record, and drawn as a stand-in in the club's colours.
TEST(Escudos, AMissingCrestIsSaidAndDrawnAsAStandIn) {
    allegro_sem_tela();
    partida_de_teste();
    pt.lados[0].clube = 0;
    pt.lados[1].clube = 1;
    const recursos_partida antes = jan.rec;
    std::strcpy(lg.equipe[0].escudo, "data/nao_existe/escudo_\xC1.bmp");  // Latin-1, as the league
    std::strcpy(lg.equipe[0].abrev, "ABC");
    const int azul[3] = {0, 0, 200}, branco[3] = {255, 255, 255};
    std::memcpy(lg.equipe[0].cora1, azul, sizeof azul);
    std::memcpy(lg.equipe[0].cora2, branco, sizeof branco);
    testing::internal::CaptureStderr();
    carregar_escudos(jan, pt);
    const std::string erros = testing::internal::GetCapturedStderr();
    EXPECT_EQ(erros, "partida: data/config/times.txt: record 1, field escudo: cannot load the picture "
                     "data/nao_existe/escudo_\xC3\x81.bmp; a stand-in crest is drawn\n"
                     "partida: data/config/times.txt: record 2, field escudo: cannot load the picture ; a stand-in "
                     "crest is drawn\n");  // the test's away club names no crest
    BITMAP* b = jan.rec.lados[0].escudo;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->w, LADO_ESCUDO);
    EXPECT_EQ(b->h, LADO_ESCUDO);
    EXPECT_EQ(getpixel(b, 0, 0), bitmap_mask_color(b));    // the corners let the panel show
    EXPECT_EQ(getpixel(b, 12, 12), cor(lg.equipe[0].cora1));  // the shield
    EXPECT_EQ(getpixel(b, 29, 45), cor(lg.equipe[0].cora1));  // its foot
    EXPECT_EQ(getpixel(b, 5, 12), cor(lg.equipe[0].cora2));   // its edge
    int letras = 0;  // the abbreviation, in the second colour on the first
    for (int y = 22; y < 30; ++y)
        for (int x = 18; x < 42; ++x) letras += getpixel(b, x, y) == cor(lg.equipe[0].cora2);
    EXPECT_GT(letras, 20);
    destroy_bitmap(jan.rec.lados[0].escudo);
    destroy_bitmap(jan.rec.lados[1].escudo);
    jan.rec = antes;
}

}  // namespace
}  // namespace jogo
