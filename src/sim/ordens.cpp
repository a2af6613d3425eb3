// A change of shape: the ten on the pitch take the new formation's slots by their lines.
#include "sim/ordens.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/partida.h"
#include "data/formacao.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The ten in the order they take the new shape's slots (defenders, midfielders,
// forwards): each by his own playing line, and within a line as they stand now, so that
// a shape with room for him in his line keeps him there and the rest move to the next.
std::array<int, 10> nova_ordem(const lado_da_partida& l) {
    std::array<int, 10> ordem{};
    for (int i = 0; i < 10; ++i) ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return l.jogador[a].posicao < l.jogador[b].posicao; });
    return ordem;
}

// Slot `de` of side `l` now holds what slot `de_antes[de]` held: the man, what he has
// left to run on, his figures and his target.
void reordenar(lado_da_partida& l, const std::array<int, 10>& de_antes) {
    const lado_da_partida antes = l;
    for (int i = 0; i < 10; ++i) {
        const int k = de_antes[i];
        l.jogador[i] = antes.jogador[k];
        l.folego[i] = antes.folego[k];
        l.numeros[i] = antes.numeros[k];
        l.novo_alvo_festa[i] = antes.novo_alvo_festa[k];
    }
}

// Where the man who was in slot `k` plays now.
int novo_slot(const std::array<int, 10>& de_antes, int k) {
    for (int i = 0; i < 10; ++i)
        if (de_antes[i] == k) return i;
    return k;
}

void mudar_formacao(partida& pt, int lado, int formacao) {
    lado_da_partida& l = pt.lados[lado];
    const std::array<int, 10> de_antes = nova_ordem(l);
    reordenar(l, de_antes);
    l.formacao = formacao;
    // The ball stays with the man who has it, and a pass cut out is still its passer's.
    if (pt.time_bola == lado) {
        pt.jogador_bola = novo_slot(de_antes, pt.jogador_bola);
        if (pt.ultimo_passador < 10) pt.ultimo_passador = novo_slot(de_antes, pt.ultimo_passador);
    }
    for (int& novo : l.novo_alvo) novo = 1;  // everyone finds his place in the new shape
    ocorreu(pt, ocorrido::tipo::formacao, lado).outro = formacao;
}

}  // namespace

std::string ordem_invalida(const partida&, const ordem& o) {
    if (o.o_que == ordem::tipo::nenhuma) return "";
    if (o.lado != 0 && o.lado != 1) return "side " + std::to_string(o.lado) + " is none: 0 home, 1 away";
    if (o.formacao < 0 || o.formacao >= NUM_FORMACOES)
        return "formation " + std::to_string(o.formacao) + " is none: 0.." + std::to_string(NUM_FORMACOES - 1);
    return "";
}

void cumprir_ordem(partida& pt, const ordem& o) {
    switch (o.o_que) {
        case ordem::tipo::nenhuma: return;
        case ordem::tipo::formacao: return mudar_formacao(pt, o.lado, o.formacao);
    }
}

}  // namespace jogo
