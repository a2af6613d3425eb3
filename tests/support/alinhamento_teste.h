// What a kick-off line-up leaves behind, checked alike by every test that makes one.
#pragma once

#include <gtest/gtest.h>

#include "estado_teste.h"
#include "core/partida.h"

namespace jogo {

// Bodies anywhere and every flag raised, so that a line-up must set them all.
inline void desalinhar() {
    for (lado_da_partida& l : pt.lados) {
        for (int i = 0; i < 10; ++i) {
            l.jogador[i].x = 300 + i;
            l.jogador[i].y = 200 + i;
            l.novo_alvo[i] = 1;
        }
        l.goleiro[0].x = l.goleiro[0].y = 99;
        l.novo_alvo_goleiro = 1;
    }
}

// Every body of both sides stands at the top of the pitch, at the corner it walks on
// from: home at x `x_casa`, away at x `x_fora`.
inline void conferir_nos_cantos(float x_casa, float x_fora) {
    const float canto[2] = {x_casa, x_fora};
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado == 0 ? "home" : "away");
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(pt.lados[lado].jogador[i].x, canto[lado]) << i;
            EXPECT_FLOAT_EQ(pt.lados[lado].jogador[i].y, 0) << i;
        }
        EXPECT_FLOAT_EQ(pt.lados[lado].goleiro[0].x, canto[lado]);
        EXPECT_FLOAT_EQ(pt.lados[lado].goleiro[0].y, 0);
    }
}

// Nobody draws a new target yet: everyone first walks to his exact spot.
inline void conferir_sem_novo_alvo() {
    for (const lado_da_partida& l : pt.lados) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(l.novo_alvo[i], 0) << i;
        EXPECT_EQ(l.novo_alvo_goleiro, 0);
    }
}

}  // namespace jogo
