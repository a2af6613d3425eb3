// Loading of the match's samples and pictures, in their start-up order.
#include "present/recursos.h"

#include <cstdio>
#include <new>

#include "core/partida.h"
#include "data/carregar.h"
#include "data/liga.h"
#include "present/clubes.h"
#include "present/fundo.h"
#include "present/janela.h"

namespace jogo {

// Fills jan.rec with what the match needs: carregar_recursos loads the samples, then the pictures,
// and a failed load there ends in erro_recurso. Only the replay ring may fail without stopping the
// start-up. Samples are matched by position: an index in this list becomes the index in amostras,
// which playback takes from the amostra value, so the list must keep that enum's order.
static const char* const ARQUIVOS_AMOSTRAS[NUM_AMOSTRAS] = {
    "data/sons/InGame/torcida.wav", "data/sons/InGame/fimjogo.wav", "data/sons/InGame/falta.wav",
    "data/sons/InGame/gol.wav",     "data/sons/InGame/golfora.wav", "data/sons/InGame/bola.wav",
    "data/sons/InGame/inicio.wav",  "data/sons/InGame/rede.wav",    "data/sons/InGame/trave.wav",
};

static const std::string FIGURAS = "data/texturas/InGame/";

BITMAP* carregar_figura(const std::string& caminho) {
    BITMAP* b = load_bitmap(caminho.c_str(), nullptr);
    if (!b) throw erro_recurso("cannot load the picture " + caminho);
    return b;
}

static BITMAP* criar_figura(int largura, int altura) {
    // create_bitmap does not clear the pixels, so the buffer holds nothing meaningful until a
    // frame is drawn into it.
    BITMAP* b = create_bitmap(largura, altura);
    if (!b) throw erro_recurso("not enough memory for the " + std::to_string(largura) + " x " +
                               std::to_string(altura) + " frame buffer");
    return b;
}

// The replay ring is a luxury: without the memory for it the match plays on
// without replays.
static void criar_replay(janela& jan) {
    // The nothrow form gives null instead of an exception, and the trailing () zeroes the slots,
    // so gravado starts false and an unrecorded slot plays back black.
    jan.rec.replay = new (std::nothrow) quadro_gravado[QUADROS_REPLAY]();
    if (!jan.rec.replay) {
        std::fprintf(stderr, "partida: not enough memory for the %d replay frames; replays are off\n",
                     QUADROS_REPLAY);
        liberar_replay(jan);
    }
}

void liberar_replay(janela& jan) {
    // Deleting null does nothing, so a repeated call is harmless; recording and playback test for
    // the null set here before touching the ring.
    delete[] jan.rec.replay;
    jan.rec.replay = nullptr;
}

void liberar_anel_e_fundo(janela& jan) {
    delete[] jan.rec.replay;
    jan.rec.replay = nullptr;
    liberar_fundo(jan);
}

// The pictures and sounds are the league's, under its folder.
void carregar_recursos(janela& jan, partida& pt) {
    const std::string& raiz = pt.liga->raiz;
    for (int i = 0; i < NUM_AMOSTRAS; ++i) {
        const std::string som = caminho_na_liga(raiz, ARQUIVOS_AMOSTRAS[i]);
        jan.rec.amostras[i] = load_sample(som.c_str());
        if (!jan.rec.amostras[i]) throw erro_recurso("cannot load the sound " + som);
    }
    const std::string figuras = caminho_na_liga(raiz, FIGURAS);

    jan.rec.bola3 = carregar_figura(figuras + "bola5.bmp");
    jan.rec.buffer = criar_figura(LARGURA_TELA, ALTURA_TELA);
    jan.rec.grama = carregar_figura(figuras + "back2.bmp");
    carregar_escudos(jan, pt);
    jan.rec.pausa = carregar_figura(figuras + "pausado.bmp");
    jan.rec.flag_impedido = carregar_figura(figuras + "impedido.bmp");
    // Indices 0 and 1 both load r1.bmp, 10 and 11 r6.bmp, each as its own bitmap, so playback can
    // index by slot % 12.
    for (int i = 0; i < 12; ++i) jan.rec.r[i] = carregar_figura(figuras + "r" + std::to_string(i / 2 + 1) + ".bmp");
    criar_replay(jan);
    for (int d = 0; d < 10; ++d) jan.rec.placar[d] = carregar_figura(figuras + std::to_string(d) + ".bmp");
    carregar_camisas(jan, raiz);
    preparar_fundo(jan, pt);
}

}  // namespace jogo
