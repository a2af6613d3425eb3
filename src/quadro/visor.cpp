// The viewer's start-up, the keys that give orders, and its sounds: every one at its
// volume and own speed.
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

ordem ordem_das_teclas(visor& v) {
    static constexpr tecla F[6] = {tecla::f1, tecla::f2, tecla::f3, tecla::f4, tecla::f5, tecla::f6};
    ordem o;
    for (int f = 0; f < 6; ++f) {
        const bool apertada = v.plat->apertada(F[f]);
        if (apertada && !v.formacao_apertada[f] && o.o_que == ordem::tipo::nenhuma) {
            o.o_que = ordem::tipo::formacao;
            o.formacao = f;
        }
        v.formacao_apertada[f] = apertada;
    }
    // Shift is asked only for an order: the other frames' questions stay six.
    if (o.o_que != ordem::tipo::nenhuma) o.lado = v.plat->apertada(tecla::shift) ? 1 : 0;
    return o;
}

void tocar(visor& v, amostra qual, int pan, bool repetir) { v.plat->tocar(qual, v.volume, pan, 1000, repetir); }

}  // namespace jogo
