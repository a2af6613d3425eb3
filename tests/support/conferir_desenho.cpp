#include "conferir_desenho.h"

#include <cstring>

#include "core/estado.h"
#include "core/plataforma.h"
#include "present/buffer.h"
#include "present/recursos.h"

namespace jogo {

namespace {

BITMAP* preto() {
    BITMAP* b = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    clear_to_color(b, makecol(0, 0, 0));
    return b;
}

int bytes_por_linha(BITMAP* b) { return b->w * ((bitmap_color_depth(b) + 7) / 8); }

}  // namespace

diferenca comparar(BITMAP* a, BITMAP* b) {
    diferenca d;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(a->line[y], b->line[y], bytes_por_linha(a)) == 0) continue;
        for (int x = 0; x < a->w; ++x) {
            if (getpixel(a, x, y) == getpixel(b, x, y)) continue;
            if (d.pixels++ == 0) d.x = x, d.y = y;
        }
    }
    return d;
}

std::uint64_t impressao(BITMAP* b) {
    std::uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < b->h; ++y) {
        const unsigned char* linha = b->line[y];
        for (int i = 0; i < bytes_por_linha(b); ++i) h = (h ^ linha[i]) * 1099511628211ull;
    }
    return h;
}

long pixels_de_mascara(BITMAP* b) {
    long n = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) n += getpixel(b, x, y) == bitmap_mask_color(b);
    return n;
}

conferente_do_desenho::conferente_do_desenho()
    : tela(preto()), inteiro_(preto()), tela_esperada_(preto()) {}

conferente_do_desenho::~conferente_do_desenho() {
    for (BITMAP* b : {tela, inteiro_, tela_esperada_}) destroy_bitmap(b);
}

void conferente_do_desenho::operator()() {
    buffer_partida.copiar_para(tela);
    if (!falha.empty()) return;  // the first picture that differs is enough
    buffer_partida.desenhar_inteiro(inteiro_);
    draw_sprite(tela_esperada_, inteiro_, 0, 0);
    const auto onde = [&](const char* o_que, diferenca d) {
        falha = std::string(o_que) + ": " + std::to_string(d.pixels) + " pixels differ, the first at (" +
                std::to_string(d.x) + ", " + std::to_string(d.y) + "), picture " + std::to_string(conferidos) +
                ", match clock " + std::to_string(min) + ":" + std::to_string(seg) + ", " +
                std::to_string(plat->relogio()) + " ms";
    };
    if (const diferenca d = comparar(rec.buffer, inteiro_); d.pixels) return onde("buffer against the whole scene", d);
    if (const diferenca d = comparar(tela, tela_esperada_); d.pixels) return onde("screen against a masked copy", d);
    ++conferidos;
}

}  // namespace jogo
