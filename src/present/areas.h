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

    // Calls f(r) for rectangles covering the marked tiles: runs along each row of
    // tiles, a run joined to the one below it when both span the same columns.
    // `aceitar(r)` may leave a run out first.
    template <typename F, typename Aceitar>
    void percorrer(F f, Aceitar aceitar) const {
        if (vazio_) return;
        retangulo abertos[COLUNAS], seguintes[COLUNAS];
        int n_abertos = 0;
        for (int l = 0; l <= LINHAS; ++l) {
            int n_seguintes = 0;
            for (int c = 0; l < LINHAS && c < COLUNAS;) {
                if (!azulejo_[l][c]) {
                    ++c;
                    continue;
                }
                int fim = c;
                while (fim < COLUNAS && azulejo_[l][fim]) ++fim;
                const retangulo r = pixels(c, l, fim - c);
                c = fim;
                if (aceitar(r)) seguintes[n_seguintes++] = r;
            }
            // A run below an open rectangle of the same span makes it taller.
            for (int i = 0; i < n_abertos; ++i) {
                bool continua = false;
                for (int j = 0; j < n_seguintes && !continua; ++j)
                    if (seguintes[j].w > 0 && seguintes[j].x == abertos[i].x && seguintes[j].w == abertos[i].w) {
                        abertos[i].h += seguintes[j].h;
                        seguintes[j].w = 0;
                        continua = true;
                    }
                if (continua) continue;
                f(abertos[i]);
                abertos[i--] = abertos[--n_abertos];
            }
            for (int j = 0; j < n_seguintes; ++j)
                if (seguintes[j].w > 0) abertos[n_abertos++] = seguintes[j];
        }
    }
    template <typename F>
    void percorrer(F f) const {
        percorrer(f, [](retangulo) { return true; });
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
