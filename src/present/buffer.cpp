// The buffer's owner: the frame drawn again only where it changed, pictures laid over
// it, and the changed part copied to the screen.
#include "present/buffer.h"

#include <algorithm>
#include <bitset>

#include "present/desenho.h"
#include "present/fundo.h"
#include "present/janela.h"
#include "present/recursos.h"
#include "present/tela.h"

namespace jogo {

void buffer_da_partida::desenhar(janela& jan, partida& pt, const cena& c, BITMAP* selo) {
    BITMAP* b = jan.rec.buffer;
    com_cena_ = true;
    cena_ = c;
    selo_ = selo;
    n_sobrepostas_ = 0;
    lista_desenho& nova = listas_[1 - na_tela_];
    if (!jan.fundo.figura) {
        compor_lista(jan, pt, nova, c, selo, false);
        clear_to_color(b, makecol(0, 0, 0));
        draw_sprite(b, jan.rec.grama, 0, 0);
        jogo::desenhar(b, nova);
        esquecer();
        return;
    }
    compor_lista(jan, pt, nova, c, selo, jan.fundo.com_paineis);
    redesenhar(jan, listas_[na_tela_], nova);
    na_tela_ = 1 - na_tela_;
}

// The tiles whose pixels differ between the two lists' pictures: under every
// operation that is not the same in both, then under every operation of the new list
// that meets those, so that each operation drawn again is drawn whole inside them.
mapa_areas buffer_da_partida::mudancas(const lista_desenho& velha, const lista_desenho& nova) const {
    mapa_areas m;
    m.marcar(fora_da_lista_);
    const int n = std::max(velha.tamanho(), nova.tamanho());
    for (int i = 0; i < n; ++i) {
        const bool na_velha = i < velha.tamanho(), na_nova = i < nova.tamanho();
        if (na_velha && na_nova && iguais(velha[i], nova[i])) continue;
        if (na_velha) m.marcar(velha[i].area);
        if (na_nova) m.marcar(nova[i].area);
    }
    std::bitset<lista_desenho::MAXIMO> dentro;
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int i = 0; i < nova.tamanho(); ++i) {
            if (dentro[i] || nova[i].t == operacao::tipo::nada || !m.cruza(nova[i].area)) continue;
            m.marcar(nova[i].area);
            dentro[i] = true;
            cresceu = true;
        }
    }
    return m;
}

// The changed tiles go back to the background; the operations over them are drawn again
// in order, each whole inside them.
void buffer_da_partida::redesenhar(janela& jan, const lista_desenho& velha, const lista_desenho& nova) {
    BITMAP* b = jan.rec.buffer;
    mapa_areas m;
    if (desconhecido_)
        m.marcar_tudo();
    else
        m = mudancas(velha, nova);
    m.percorrer([&](retangulo r) { blit(jan.fundo.figura, b, r.x, r.y, r.x, r.y, r.w, r.h); });
    for (int i = 0; i < nova.tamanho(); ++i)
        if (nova[i].t != operacao::tipo::nada && m.cruza(nova[i].area)) jogo::desenhar(b, nova[i]);
    para_tela_.marcar(m);
    fora_da_lista_.limpar();
    desconhecido_ = false;
}

void buffer_da_partida::sobrepor(janela& jan, BITMAP* figura, int x, int y) {
    draw_sprite(jan.rec.buffer, figura, x, y);
    const retangulo r{x, y, figura->w, figura->h};
    fora_da_lista_.marcar(r);
    para_tela_.marcar(r);
    if (n_sobrepostas_ < MAXIMO_SOBREPOSTAS)
        sobrepostas_[n_sobrepostas_++] = {figura, x, y};
    else
        com_cena_ = false;  // more than is kept: no longer known
}

void buffer_da_partida::apagar(janela& jan) {
    clear_to_color(jan.rec.buffer, makecol(0, 0, 0));
    esquecer();
    com_cena_ = false;
}

void buffer_da_partida::esquecer() {
    desconhecido_ = true;
    para_tela_.marcar_tudo();
}

void buffer_da_partida::copiar_para(janela& jan, BITMAP* tela) {
    BITMAP* quadro = jan.rec.buffer;
    const bool acompanhado = jan.fundo.figura && jan.fundo.sem_mascara && is_linear_bitmap(tela) &&
                             bitmap_color_depth(tela) == bitmap_color_depth(quadro);
    if (!acompanhado) {
        draw_sprite(tela, quadro, 0, 0);
        ultima_tela_ = nullptr;
        para_tela_.limpar();
        return;
    }
    if (tela != ultima_tela_) para_tela_.marcar_tudo();
    ultima_tela_ = tela;
    if (para_tela_.vazio()) return;
    copiar_areas_diferentes(tela, quadro, para_tela_);
    para_tela_.limpar();
}

void buffer_da_partida::desenhar_inteiro(janela& jan, partida& pt, BITMAP* b, BITMAP* campo) const {
    if (!com_cena_) return clear_to_color(b, makecol(0, 0, 0));
    desenhar_cena_inteira(jan, pt, b, cena_, selo_, campo);
    for (int i = 0; i < n_sobrepostas_; ++i) draw_sprite(b, sobrepostas_[i].figura, sobrepostas_[i].x, sobrepostas_[i].y);
}

void copiar_para_tela(janela& jan, BITMAP* tela, BITMAP* quadro) {
    if (quadro == jan.rec.buffer)
        jan.buffer_partida.copiar_para(jan, tela);
    else
        draw_sprite(tela, quadro, 0, 0);
}

}  // namespace jogo
