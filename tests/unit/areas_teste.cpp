// The tile map of changed screen parts: which tiles a mark covers and the rectangles
// its runs of tiles merge into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "present/areas.h"
#include "nome_do_caso.h"

namespace jogo {
namespace {

constexpr int L = mapa_areas::LADO;

// A rectangle as (x, y, w, h), which compares and prints.
using caixa = std::tuple<int, int, int, int>;
caixa em_caixa(retangulo r) { return {r.x, r.y, r.w, r.h}; }
std::string texto(retangulo r) { return ::testing::PrintToString(em_caixa(r)); }

std::vector<caixa> ordenadas(const std::vector<retangulo>& rs) {
    std::vector<caixa> v;
    for (retangulo r : rs) v.push_back(em_caixa(r));
    std::sort(v.begin(), v.end());
    return v;
}

// The rectangles the map gives.
std::vector<retangulo> dados(const mapa_areas& m) {
    std::vector<retangulo> r;
    m.percorrer([&](retangulo q) { r.push_back(q); });
    return r;
}

// The same, in a fixed order: the order they come out in is not part of what the
// screen copy relies on.
std::vector<caixa> retangulos(const mapa_areas& m) { return ordenadas(dados(m)); }

struct caso_areas {
    const char* o_que;
    std::vector<retangulo> marcas;     // in pixels
    std::vector<retangulo> esperados;  // in pixels
};
void PrintTo(const caso_areas& c, std::ostream* os) { *os << c.o_que; }

// Tiles are 16 pixels: column c spans x 16c to 16c + 15. The screen is 50 columns by
// 43.75 rows, so the last row of tiles is 12 pixels tall.
const caso_areas CASOS[] = {
    {"one tile from a mark inside it", {{20, 40, 5, 5}}, {{16, 32, 16, 16}}},
    {"a mark across a tile border takes both tiles", {{30, 0, 4, 1}}, {{16, 0, 32, 16}}},
    {"a run along a row", {{17, 3, 40, 2}}, {{16, 0, 48, 16}}},
    {"two runs in one row stay apart", {{0, 0, 16, 16}, {48, 0, 32, 16}}, {{0, 0, 16, 16}, {48, 0, 32, 16}}},
    {"runs that touch make one run", {{0, 0, 16, 16}, {16, 0, 32, 16}}, {{0, 0, 48, 16}}},
    {"two rows of the same span merge", {{16, 16, 48, 16}, {16, 32, 48, 16}}, {{16, 16, 48, 32}}},
    {"a column down the whole screen", {{0, 0, 1, 700}}, {{0, 0, 16, 700}}},
    {"a narrower row below does not merge", {{0, 0, 48, 16}, {0, 16, 32, 16}}, {{0, 0, 48, 16}, {0, 16, 32, 16}}},
    {"a wider row below does not merge", {{0, 0, 32, 16}, {0, 16, 48, 16}}, {{0, 0, 32, 16}, {0, 16, 48, 16}}},
    {"the same width shifted does not merge", {{0, 0, 32, 16}, {16, 16, 32, 16}}, {{0, 0, 32, 16}, {16, 16, 32, 16}}},
    {"an empty row between splits", {{0, 0, 32, 16}, {0, 32, 32, 16}}, {{0, 0, 32, 16}, {0, 32, 32, 16}}},
    {"a different middle row ends the rectangle above",
     {{0, 0, 48, 16}, {0, 16, 32, 16}, {0, 32, 48, 16}},
     {{0, 0, 48, 16}, {0, 16, 32, 16}, {0, 32, 48, 16}}},
    {"side by side columns each merge with their own",
     {{0, 0, 32, 32}, {64, 0, 32, 32}},
     {{0, 0, 32, 32}, {64, 0, 32, 32}}},
    {"a run appearing beside a tall rectangle starts its own",
     {{0, 0, 64, 48}, {96, 32, 16, 16}},
     {{0, 0, 64, 48}, {96, 32, 16, 16}}},
    {"a rectangle ends where its span stops below",
     {{0, 0, 64, 32}, {0, 32, 16, 16}},
     {{0, 0, 64, 32}, {0, 32, 16, 16}}},
    {"the bottom right tile is cut at the screen edge", {{799, 699, 1, 1}}, {{784, 688, 16, 12}}},
    {"the bottom row of tiles is 12 pixels tall", {{0, 690, 800, 10}}, {{0, 688, 800, 12}}},
    {"a block down to the bottom edge", {{0, 600, 800, 100}}, {{0, 592, 800, 108}}},
    {"the last column is a whole tile", {{790, 0, 10, 16}}, {{784, 0, 16, 16}}},
    {"a mark past the bottom right is clipped", {{780, 680, 100, 100}}, {{768, 672, 32, 28}}},
    {"a mark past the top left is clipped", {{-30, -30, 40, 40}}, {{0, 0, 16, 16}}},
    {"a mark larger than the screen covers it all", {{-100, -100, 1000, 1000}}, {{0, 0, 800, 700}}},
};

class Areas : public ::testing::TestWithParam<caso_areas> {};

TEST_P(Areas, MarkedTilesComeOutAsRowRunsJoinedDownwardWhenTheirSpansMatch) {
    const caso_areas& c = GetParam();
    mapa_areas m;
    for (retangulo r : c.marcas) m.marcar(r);
    EXPECT_FALSE(m.vazio());
    EXPECT_EQ(retangulos(m), ordenadas(c.esperados));
}

INSTANTIATE_TEST_SUITE_P(Casos, Areas, ::testing::ValuesIn(CASOS), nome_do_caso<caso_areas>);

TEST(AreasVazias, AMapWithNothingOnTheScreenGivesNoRectangle) {
    struct caso {
        const char* o_que;
        std::vector<retangulo> marcas;
    };
    const caso casos[] = {
        {"never marked", {}},
        {"right of the screen", {{800, 0, 10, 10}}},
        {"below the screen", {{0, 700, 10, 10}}},
        {"ending on the left edge", {{-10, 0, 10, 10}}},
        {"ending on the top edge", {{0, -10, 10, 10}}},
        {"no width", {{100, 100, 0, 10}}},
        {"no height", {{100, 100, 10, 0}}},
    };
    for (const caso& c : casos) {
        mapa_areas m;
        for (retangulo r : c.marcas) m.marcar(r);
        EXPECT_TRUE(m.vazio()) << c.o_que;
        EXPECT_TRUE(retangulos(m).empty()) << c.o_que;
    }
}

TEST(AreasVazias, ClearingAMapLeavesNoRectangle) {
    mapa_areas m;
    m.marcar_tudo();
    ASSERT_EQ(retangulos(m), (std::vector<caixa>{{0, 0, 800, 700}}));
    m.limpar();
    EXPECT_TRUE(m.vazio());
    EXPECT_TRUE(retangulos(m).empty());
    // A map used again after clearing starts from nothing.
    m.marcar({400, 400, 1, 1});
    EXPECT_EQ(retangulos(m), (std::vector<caixa>{{400, 400, 16, 16}}));
}

// The screen copy leaves out runs that did not change on screen; a run left out is
// not drawn and the rectangle above it cannot grow through it.
TEST(AreasAceitar, ARunLeftOutIsNotGivenAndSplitsTheColumnItWasIn) {
    mapa_areas m;
    m.marcar({0, 0, 32, 48});     // rows 0 to 2, columns 0 and 1
    m.marcar({160, 16, 16, 16});  // row 1, column 10
    std::vector<retangulo> aceitos;
    m.percorrer([&](retangulo r) { aceitos.push_back(r); }, [](retangulo r) { return r.y != 16 || r.x != 0; });
    EXPECT_EQ(ordenadas(aceitos), ordenadas({{0, 0, 32, 16}, {160, 16, 16, 16}, {0, 32, 32, 16}}));
}

// Every marked tile is drawn once and nothing else is: over random maps, the
// rectangles lie on the tile grid, cover each marked tile exactly once and no other,
// each row run is as long as the marked tiles allow, and no rectangle is left sitting
// on top of another of the same span that it should have absorbed.
TEST(AreasPropriedades, RectanglesCoverExactlyTheMarkedTilesOnceAndMergeAllTheyCan) {
    constexpr int C = mapa_areas::COLUNAS, R = mapa_areas::LINHAS;
    std::mt19937 sorte(20240611);  // fixed: the same maps on every run
    auto ate = [&](int n) { return static_cast<int>(sorte() % static_cast<unsigned>(n)); };
    for (int mapa = 0; mapa < 60; ++mapa) {
        mapa_areas m;
        if (mapa % 2 == 0) {
            // Tiles one by one: scattered at low density, long runs at high.
            const int densidade = 5 + ate(90);
            for (int l = 0; l < R; ++l)
                for (int c = 0; c < C; ++c)
                    if (ate(100) < densidade) m.marcar({c * L + ate(L), l * L + ate(L), 1, 1});
        } else {
            // Blocks like the sprites a frame moves, some past the screen's edges.
            for (int n = 1 + ate(12); n > 0; --n) m.marcar({ate(900) - 50, ate(800) - 50, 1 + ate(200), 1 + ate(200)});
        }
        SCOPED_TRACE("map " + std::to_string(mapa));

        int cobertos[R][C] = {};
        const std::vector<retangulo> rs = dados(m);
        for (retangulo r : rs) {
            ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= 800 && r.y + r.h <= 700) << texto(r);
            ASSERT_TRUE(r.x % L == 0 && r.y % L == 0) << texto(r);
            ASSERT_TRUE((r.x + r.w) % L == 0 || r.x + r.w == 800) << texto(r);
            ASSERT_TRUE((r.y + r.h) % L == 0 || r.y + r.h == 700) << texto(r);
            for (int l = r.y / L; l * L < r.y + r.h; ++l)
                for (int c = r.x / L; c * L < r.x + r.w; ++c) ++cobertos[l][c];
            // A run takes every marked tile beside it in its row.
            const int c0 = r.x / L, c1 = (r.x + r.w - 1) / L;
            for (int l = r.y / L; l * L < r.y + r.h; ++l) {
                EXPECT_FALSE(c0 > 0 && m.marcada(c0 - 1, l)) << texto(r);
                EXPECT_FALSE(c1 + 1 < C && m.marcada(c1 + 1, l)) << texto(r);
            }
        }
        int marcados = 0;
        for (int l = 0; l < R; ++l)
            for (int c = 0; c < C; ++c) {
                marcados += m.marcada(c, l);
                ASSERT_EQ(cobertos[l][c], m.marcada(c, l) ? 1 : 0) << "tile " << c << ", " << l;
            }
        EXPECT_EQ(m.vazio(), marcados == 0);
        for (retangulo a : rs)
            for (retangulo b : rs)
                EXPECT_FALSE(a.x == b.x && a.w == b.w && a.y + a.h == b.y)
                    << texto(a) << " sits on " << texto(b) << " unmerged";
    }
}

}  // namespace
}  // namespace jogo
