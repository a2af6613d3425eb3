// Parts of the screen kept in tiles of 16 x 16 pixels: what a frame has to put back to
// the background and draw again, and what the screen copy has to look at.
#pragma once

#include <cstdint>

namespace jogo {

struct retangulo {
    int x, y, w, h;
};

inline bool cruzam(retangulo a, retangulo b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class mapa_areas {
public:
    static constexpr int LADO = 16;
    static constexpr int COLUNAS = (800 + LADO - 1) / LADO;
    static constexpr int LINHAS = (700 + LADO - 1) / LADO;

    void marcar(retangulo r);  // clipped to the 800 x 700 screen
    void marcar(const mapa_areas& outro);
    void marcar_tudo();
    void limpar();
    bool vazio() const { return vazio_; }
    bool marcada(int coluna, int linha) const { return azulejo_[linha][coluna] != 0; }
    // Whether a tile under `r` is marked.
    bool cruza(retangulo r) const;

    // Calls f(r) for each run of marked tiles along a row of tiles, in pixels.
    template <typename F>
    void percorrer(F f) const {
        if (vazio_) return;
        for (int l = 0; l < LINHAS; ++l)
            for (int c = 0; c < COLUNAS;) {
                if (!azulejo_[l][c]) {
                    ++c;
                    continue;
                }
                int fim = c;
                while (fim < COLUNAS && azulejo_[l][fim]) ++fim;
                f(pixels(c, l, fim - c));
                c = fim;
            }
    }

    // A run of `n` tiles from tile (coluna, linha), cut at the screen's edges.
    static retangulo pixels(int coluna, int linha, int n);

private:
    // The tiles under `r`, false when it lies off the screen.
    static bool azulejos(retangulo r, int& c0, int& l0, int& c1, int& l1);

    std::uint8_t azulejo_[LINHAS][COLUNAS] = {};
    bool vazio_ = true;
};

}  // namespace jogo
