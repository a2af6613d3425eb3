// The pictures and samples of the match, made once at start-up and kept to the end.
#pragma once

#include <allegro.h>

#include <stdexcept>
#include <string>

#include "core/plataforma.h"
#include "present/areas.h"
#include "quadro/cena.h"
#include "quadro/replay.h"
#include "registros_da_liga.h"

namespace jogo {

struct janela;

struct partida;

constexpr int LARGURA_TELA = 800;
constexpr int ALTURA_TELA = 700;

// A frame of the replay ring: the scene drawn then, drawn again at playback with the
// badge of its slot. A slot never recorded shows black.
struct quadro_gravado {
    bool gravado;
    cena c;
};

// A side's pictures: its crest and a shirt for every man of its squad, painted with his
// number.
struct figuras_do_lado {
    BITMAP* escudo = nullptr;
    BITMAP* jogador[MAX_ELENCO_LINHA] = {};
    BITMAP* goleiro[MAX_ELENCO_GOL] = {};
    // Where each shirt is not the mask colour: all that drawing it can change. Noted
    // when the shirts are loaded and again once they are painted.
    retangulo opaco_jogador[MAX_ELENCO_LINHA] = {};
    retangulo opaco_goleiro[MAX_ELENCO_GOL] = {};
};

struct recursos_partida {
    SAMPLE* amostras[NUM_AMOSTRAS] = {};  // indexed by amostra

    BITMAP* bola3 = nullptr;   // the ball, repainted every frame
    BITMAP* buffer = nullptr;  // the off-screen frame
    BITMAP* grama = nullptr;   // background: pitch, markings and panels
    BITMAP* pausa = nullptr;
    BITMAP* flag_impedido = nullptr;
    BITMAP* r[12] = {};                    // replay badge, each picture twice
    quadro_gravado* replay = nullptr;      // the replay ring of QUADROS_REPLAY; null once switched off
    BITMAP* placar[10] = {};               // score digits
    figuras_do_lado lados[2];              // home, away, as the match's sides
};

// A picture or sound that cannot be loaded; the message names the file.
struct erro_recurso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

BITMAP* carregar_figura(const std::string& caminho);

// Loading of the samples, the fixed pictures and the club pictures, the buffer and
// the replay ring, in their start-up order, then the frame's background. Throws
// erro_recurso on a missing file.
void carregar_recursos(janela& jan, partida& pt);

// Frees the replay ring; replays are off from then on.
void liberar_replay(janela& jan);

// Frees the ring and the background without switching replays off (end of a match).
void liberar_anel_e_fundo(janela& jan);

}  // namespace jogo
