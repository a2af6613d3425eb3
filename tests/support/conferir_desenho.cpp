#include "estado_teste.h"
#include "conferir_desenho.h"

#include "core/partida.h"
#include "core/plataforma.h"
#include "present/buffer.h"
#include "present/fundo.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/sem_tela.h"
#include "pixels_teste.h"

namespace jogo {

namespace {

BITMAP* preto() {
    BITMAP* b = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    clear_to_color(b, makecol(0, 0, 0));
    return b;
}

}  // namespace

conferente_do_desenho::conferente_do_desenho() {
    allegro_sem_tela();  // the library may not be up yet; it stays up once it is
    tela = preto();
    inteiro_ = preto();
    tela_esperada_ = preto();
    campo_ = preto();
}

conferente_do_desenho::~conferente_do_desenho() {
    for (BITMAP* b : {tela, inteiro_, tela_esperada_, campo_}) destroy_bitmap(b);
}

void conferente_do_desenho::operator()() {
    jan.buffer_partida.copiar_para(jan, tela);
    if (!falha.empty()) return;  // the first picture that differs is enough
    // The pitch on black, made once per match: its picture may change between matches.
    if (grama_ != jan.rec.grama) {
        grama_ = jan.rec.grama;
        clear_to_color(campo_, makecol(0, 0, 0));
        draw_sprite(campo_, jan.rec.grama, 0, 0);
    }
    jan.buffer_partida.desenhar_inteiro(jan, pt, inteiro_, campo_);
    // Where the buffer cannot hold the mask colour a masked copy is a plain one.
    BITMAP* esperada = inteiro_;
    if (!jan.fundo.sem_mascara) {
        draw_sprite(tela_esperada_, inteiro_, 0, 0);
        esperada = tela_esperada_;
    }
    const auto onde = [&](const char* o_que, diferenca d) {
        falha = std::string(o_que) + ": " + std::to_string(d.pixels) + " pixels differ, the first at (" +
                std::to_string(d.x) + ", " + std::to_string(d.y) + "), picture " + std::to_string(conferidos) +
                ", match clock " + std::to_string(pt.min) + ":" + std::to_string(pt.seg) + ", " +
                std::to_string(ms_de_jogo(pt)) + " ms";
    };
    if (const diferenca d = comparar(jan.rec.buffer, inteiro_); d.pixels)
        return onde("buffer against the whole scene", d);
    if (const diferenca d = comparar(tela, esperada); d.pixels) return onde("screen against a masked copy", d);
    ++conferidos;
}

}  // namespace jogo
