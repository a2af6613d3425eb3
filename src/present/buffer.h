// The off-screen buffer of the match screen and what is known of it between frames.
// Everything drawn on the buffer goes through this one object, so that the next frame
// draws again only what changed and the next screen copy copies only that.
#pragma once

#include <allegro.h>

#include "present/areas.h"
#include "quadro/cena.h"
#include "present/lista.h"

namespace jogo {

struct janela;

struct partida;

class buffer_da_partida {
public:
    // Scene `c`, with the replay badge `selo` over it when given. Only the tiles that
    // differ from the frame the buffer holds go back to the background and are drawn
    // again; with no background yet the frame is drawn whole.
    void desenhar(janela& jan, partida& pt, const cena& c, BITMAP* selo = nullptr);
    // A picture laid over the frame the buffer holds (the pause).
    void sobrepor(janela& jan, BITMAP* figura, int x, int y);
    // All black: a replay slot that was never recorded.
    void apagar(janela& jan);
    // What the buffer holds is not known (a new background, a test drawing on it):
    // the next frame is drawn whole, and the next copy copies everything.
    void esquecer();
    // The buffer onto `tela` as a masked copy would put it. Where the buffer cannot
    // hold the mask colour, only the tiles changed since the last copy to this same
    // screen that differ from what it shows are copied, and plainly.
    void copiar_para(janela& jan, BITMAP* tela);
    // What the buffer should hold, drawn whole on `b` (see desenhar_cena_inteira): the
    // last scene with its badge and what was laid over it since.
    void desenhar_inteiro(janela& jan, partida& pt, BITMAP* b, BITMAP* campo = nullptr) const;

private:
    void redesenhar(janela& jan, const lista_desenho& velha, const lista_desenho& nova);
    mapa_areas mudancas(const lista_desenho& velha, const lista_desenho& nova) const;

    // The list of the frame the buffer holds, and the one being made.
    lista_desenho listas_[2];
    int na_tela_ = 0;
    bool desconhecido_ = true;  // the buffer does not hold the last list: draw the next whole
    mapa_areas fora_da_lista_;  // drawn over since the last frame, outside its list
    mapa_areas para_tela_;      // changed since the last screen copy
    BITMAP* ultima_tela_ = nullptr;

    // The buffer's content as drawn, for desenhar_inteiro.
    struct sobreposta {
        BITMAP* figura;
        int x, y;
    };
    static constexpr int MAXIMO_SOBREPOSTAS = 4;
    bool com_cena_ = false;
    cena cena_{};
    BITMAP* selo_ = nullptr;
    sobreposta sobrepostas_[MAXIMO_SOBREPOSTAS] = {};
    int n_sobrepostas_ = 0;
};

// The platform's frame onto its screen: the buffer through its owner, any other
// picture masked.
void copiar_para_tela(janela& jan, BITMAP* tela, BITMAP* quadro);

}  // namespace jogo
