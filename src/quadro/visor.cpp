// The viewer's start-up and its sounds: every one at its volume and own speed.
#include "quadro/visor.h"

#include "quadro/tela_do_visor.h"

namespace jogo {

void abrir_visor(visor& v, partida& pt) {
    if (v.desenha) {
        v.tela->abrir(pt);
        v.sem_replay = !v.tela->tem_replay();
    }
    tocar(v, amostra::som_inicio);
}

// Only a viewer that drew loaded its screen's pictures: a headless one, maybe on one of
// several threads, leaves them alone.
void fechar_visor(visor& v) {
    if (v.desenha) v.tela->fechar();
    v.desenha = false;
    v.plat = nullptr;
}

void tocar(visor& v, amostra qual, int pan, bool repetir) { v.plat->tocar(qual, v.volume, pan, 1000, repetir); }

}  // namespace jogo
