// The frame as a list of drawing operations in the order they cover each other. Two
// frames' lists compared tell which parts of the screen changed: only those are put
// back to the background and drawn again.
#pragma once

#include <allegro.h>

#include <cstdarg>

#include "core/campo.h"
#include "present/areas.h"

namespace jogo {

struct janela;

struct operacao {
    enum class tipo : unsigned char { nada, texto, figura, esticada, bola, marcador, preenchimento };
    tipo t = tipo::nada;
    BITMAP* fig = nullptr;  // figura, esticada
    int x = 0, y = 0;       // corner; a fill's seed
    int lado = 0;           // esticada: the width; bola: the radius
    int altura = 0;         // esticada: the height
    int cor = 0, fundo = 0; // texto: ink and box; marcador: the left and right fills; preenchimento: cor
    retangulo area{};       // every pixel the operation can change
    char texto[256] = "";
};

// The library's font: 8 pixels a character.
constexpr int LARGURA_LETRA = 8;

class lista_desenho {
public:
    static constexpr int MAXIMO = 96;

    void limpar() { n_ = 0; }
    int tamanho() const { return n_; }
    const operacao& operator[](int i) const { return ops_[i]; }

    // An empty place, so that the operations after it keep their places from frame to
    // frame whether or not this one is drawn (the 20 flags, the score digits, the badge).
    void nada();
    // Text on an opaque box, as textprintf_ex and textprintf_centre_ex draw it.
    void texto(int x, int y, int cor, int fundo, const char* formato, ...);
    void texto_centrado(int x, int y, int cor, int fundo, const char* formato, ...);
    // Text in a place of the background that holds `caracteres`: a longer one is cut to
    // them, its last shown as "." so the cut shows.
    void texto_cortado(int x, int y, int caracteres, int cor, int fundo, const char* formato, ...);
    // Text centred on x, kept inside the columns [de, ate): moved off centre when long,
    // cut when longer than they hold.
    void texto_na_faixa(int x, int y, int de, int ate, int cor, int fundo, const char* formato, ...);
    // A sprite, masked, at its size or scaled to a rectangle (or a square). `opaco`, the
    // part of the sprite that is not the mask colour, narrows what the operation can change.
    void figura(BITMAP* f, int x, int y);
    void figura(BITMAP* f, int x, int y, retangulo opaco);
    void esticada(BITMAP* f, int x, int y, int largura, int altura, retangulo opaco);
    void esticada(BITMAP* f, int x, int y, int lado, retangulo opaco) { esticada(f, x, y, lado, lado, opaco); }
    // The ball picture repainted at a radius, then drawn.
    void bola(janela& jan, int x, int y, int raio);
    // The two fills of the possession marker, from their seeds. `alcance` bounds what
    // they can change, or is null when that is not known.
    void marcador(int cor_esquerda, int cor_direita, const retangulo* alcance);
    // A flood fill whose reach is not known.
    void preenchimento(ponto_tela semente, int cor);

    // Whether an operation added so far can change a pixel of `r`.
    bool toca(retangulo r) const;

private:
    operacao& nova();
    // Where a text goes: from x, or centred on x and kept inside [de, ate), which bounds
    // its characters too.
    struct lugar_texto {
        int x, y;
        bool centrado;
        int caracteres;  // the most it shows; -1 for no bound
        int de, ate;
    };
    void novo_texto(const lugar_texto& lugar, int cor, int fundo, const char* formato, va_list args);
    operacao ops_[MAXIMO];
    int n_ = 0;
};

// The smallest rectangle, from the sprite's corner, holding every pixel of it that is
// not the mask colour; empty for a sprite all of the mask colour.
retangulo parte_opaca(BITMAP* f);

bool iguais(const operacao& a, const operacao& b);
void desenhar(BITMAP* b, const operacao& op);
inline void desenhar(BITMAP* b, const lista_desenho& l) {
    for (int i = 0; i < l.tamanho(); ++i) desenhar(b, l[i]);
}

}  // namespace jogo
