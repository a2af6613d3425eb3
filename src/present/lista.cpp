// The drawing operations: how each is noted, compared and drawn.
#include "present/lista.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <stdexcept>

#include "present/janela.h"
#include "present/mascarada.h"
#include "present/recursos.h"

namespace jogo {

namespace {

constexpr retangulo TELA_TODA{0, 0, LARGURA_TELA, ALTURA_TELA};

// The ball's disc is drawn about this point of its picture.
constexpr int CENTRO_BOLA = 25;

// textprintf_ex formats with the library's own printf into a buffer of 512; the
// match's texts are far shorter than the operation's 256.
void formatar(char (&destino)[256], const char* formato, va_list args) {
    char s[512];
    uvszprintf(s, sizeof s, formato, args);
    const std::size_t n = strnlen(s, sizeof destino - 1);
    std::memcpy(destino, s, n);
    destino[n] = '\0';
}

// Where the opaque columns [a, a + n) of a picture `tamanho` wide land once it is scaled
// to `lado`: from a * lado / tamanho rounded down to (a + n) * lado / tamanho rounded up.
void escalado(int a, int n, int tamanho, int lado, int& inicio, int& largura) {
    if (n <= 0 || tamanho <= 0) {
        inicio = largura = 0;
        return;
    }
    const int de = std::max(0, a * lado / tamanho);
    const int ate = std::min(lado, ((a + n) * lado + tamanho - 1) / tamanho);
    inicio = de;
    largura = std::max(0, ate - de);
}

}  // namespace

retangulo parte_opaca(BITMAP* f) {
    const int mascara = bitmap_mask_color(f);
    int x0 = f->w, y0 = f->h, x1 = -1, y1 = -1;
    for (int y = 0; y < f->h; ++y)
        for (int x = 0; x < f->w; ++x) {
            if (getpixel(f, x, y) == mascara) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

operacao& lista_desenho::nova() {
    // More operations than places would be a fault of the drawing's code.
    if (n_ == MAXIMO) throw std::logic_error("too many drawing operations in one frame");
    ops_[n_] = operacao{};
    return ops_[n_++];
}

void lista_desenho::nada() { nova(); }

// As textout_centre_ex, a centred text starts half its length left of x.
void lista_desenho::novo_texto(const lugar_texto& lugar, int cor, int fundo, const char* formato, va_list args) {
    operacao& op = nova();
    formatar(op.texto, formato, args);
    if (lugar.caracteres >= 0 && std::strlen(op.texto) > static_cast<std::size_t>(lugar.caracteres)) {
        op.texto[lugar.caracteres] = '\0';
        if (lugar.caracteres > 0) op.texto[lugar.caracteres - 1] = '.';
    }
    const int largura = text_length(font, op.texto);
    op.t = operacao::tipo::texto;
    op.x = lugar.centrado ? std::clamp(lugar.x - largura / 2, lugar.de, std::max(lugar.de, lugar.ate - largura)) : lugar.x;
    op.y = lugar.y, op.cor = cor, op.fundo = fundo;
    op.area = {op.x, lugar.y, largura, text_height(font)};
}

void lista_desenho::texto(int x, int y, int cor, int fundo, const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    novo_texto({x, y, false, -1, INT_MIN, INT_MAX}, cor, fundo, formato, args);
    va_end(args);
}

void lista_desenho::texto_centrado(int x, int y, int cor, int fundo, const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    novo_texto({x, y, true, -1, INT_MIN, INT_MAX}, cor, fundo, formato, args);
    va_end(args);
}

void lista_desenho::texto_cortado(int x, int y, int caracteres, int cor, int fundo, const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    novo_texto({x, y, false, caracteres, INT_MIN, INT_MAX}, cor, fundo, formato, args);
    va_end(args);
}

void lista_desenho::texto_na_faixa(int x, int y, int de, int ate, int cor, int fundo, const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    novo_texto({x, y, true, (ate - de) / LARGURA_LETRA, de, ate}, cor, fundo, formato, args);
    va_end(args);
}

void lista_desenho::figura(BITMAP* f, int x, int y) { figura(f, x, y, {0, 0, f->w, f->h}); }

void lista_desenho::figura(BITMAP* f, int x, int y, retangulo opaco) {
    operacao& op = nova();
    op.t = operacao::tipo::figura;
    op.fig = f, op.x = x, op.y = y;
    op.area = {x + opaco.x, y + opaco.y, opaco.w, opaco.h};
}

void lista_desenho::esticada(BITMAP* f, int x, int y, int largura, int altura, retangulo opaco) {
    operacao& op = nova();
    op.t = operacao::tipo::esticada;
    op.fig = f, op.x = x, op.y = y, op.lado = largura, op.altura = altura;
    // At the picture's own size this is the opaque part itself.
    int x0, n_x, y0, n_y;
    escalado(opaco.x, opaco.w, f->w, largura, x0, n_x);
    escalado(opaco.y, opaco.h, f->h, altura, y0, n_y);
    op.area = {x + x0, y + y0, n_x, n_y};
}

// The ball picture is cleared to the mask colour and a disc drawn at its centre: only
// the disc's square, a pixel wider each way, can change.
void lista_desenho::bola(janela& jan, int x, int y, int raio) {
    operacao& op = nova();
    op.t = operacao::tipo::bola;
    op.fig = jan.rec.bola3, op.x = x, op.y = y, op.lado = raio;
    op.area = {x, y, jan.rec.bola3->w, jan.rec.bola3->h};
    const int borda = CENTRO_BOLA + raio + 1;
    if (raio >= 0 && borda < jan.rec.bola3->w && borda < jan.rec.bola3->h)
        op.area = {x + CENTRO_BOLA - raio - 1, y + CENTRO_BOLA - raio - 1, 2 * raio + 3, 2 * raio + 3};
}

void lista_desenho::marcador(int cor_esquerda, int cor_direita, const retangulo* alcance) {
    operacao& op = nova();
    op.t = operacao::tipo::marcador;
    op.cor = cor_esquerda, op.fundo = cor_direita;
    op.area = alcance ? *alcance : TELA_TODA;
}

void lista_desenho::preenchimento(ponto_tela semente, int cor) {
    operacao& op = nova();
    op.t = operacao::tipo::preenchimento;
    op.x = semente.x, op.y = semente.y, op.cor = cor;
    op.area = TELA_TODA;
}

bool lista_desenho::toca(retangulo r) const {
    for (int i = 0; i < n_; ++i)
        if (ops_[i].t != operacao::tipo::nada && cruzam(ops_[i].area, r)) return true;
    return false;
}

bool iguais(const operacao& a, const operacao& b) {
    return a.t == b.t && a.fig == b.fig && a.x == b.x && a.y == b.y && a.lado == b.lado && a.altura == b.altura &&
           a.cor == b.cor &&
           a.fundo == b.fundo && a.area.x == b.area.x && a.area.y == b.area.y && a.area.w == b.area.w &&
           a.area.h == b.area.h && std::strcmp(a.texto, b.texto) == 0;
}

void desenhar(BITMAP* b, const operacao& op) {
    switch (op.t) {
    case operacao::tipo::nada: return;
    case operacao::tipo::texto: return textout_ex(b, font, op.texto, op.x, op.y, op.cor, op.fundo);
    case operacao::tipo::figura: return figura_mascarada(b, op.fig, op.x, op.y);
    case operacao::tipo::esticada:
        // Scaled to its own size a sprite is drawn as it is, and the plain drawing is faster.
        if (op.lado == op.fig->w && op.altura == op.fig->h) return figura_mascarada(b, op.fig, op.x, op.y);
        return stretch_sprite(b, op.fig, op.x, op.y, op.lado, op.altura);
    case operacao::tipo::bola:
        rectfill(op.fig, 0, 0, 50, 50, makecol(255, 0, 255));
        circlefill(op.fig, CENTRO_BOLA, CENTRO_BOLA, op.lado, makecol(200, 200, 0));
        circle(op.fig, CENTRO_BOLA, CENTRO_BOLA, op.lado, makecol(0, 0, 0));
        return figura_mascarada(b, op.fig, op.x, op.y);
    case operacao::tipo::marcador:
        floodfill(b, SEMENTE_MARCADOR_ESQUERDA.x, SEMENTE_MARCADOR_ESQUERDA.y, op.cor);
        return floodfill(b, SEMENTE_MARCADOR_DIREITA.x, SEMENTE_MARCADOR_DIREITA.y, op.fundo);
    case operacao::tipo::preenchimento: return floodfill(b, op.x, op.y, op.cor);
    }
}

}  // namespace jogo
