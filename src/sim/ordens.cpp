// A manager's orders: a change of shape, where the ten on the pitch take the new
// formation's slots by their lines, and a substitution, a man from the bench for one on it.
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
    ocorreu(pt, ocorrido::tipo::formacao, lado, -1, formacao);
}

// Where side `l` lists the man of code `cod` among its outfielders (`goleiro`: its
// keepers), -1 when it does not.
int no_elenco(const lado_da_partida& l, int cod, bool goleiro) {
    const int n = goleiro ? l.num_goleiros : l.num_jogadores;
    for (int i = 0; i < n; ++i)
        if ((goleiro ? l.goleiro[i].cod : l.jogador[i].cod) == cod) return i;
    return -1;
}

bool ja_saiu(const lado_da_partida& l, int cod, bool goleiro) {
    for (int i = 0; i < l.num_substituicoes; ++i)
        if (l.substituicoes[i].saiu == cod && l.substituicoes[i].goleiro == goleiro) return true;
    return false;
}

std::string nome_do_lado(int lado) { return "side " + std::to_string(lado); }

std::string substituicao_invalida(const partida& pt, const ordem& o) {
    if (o.sai < 0 || o.sai > GOLEIRO_NOS_NUMEROS)
        return "slot " + std::to_string(o.sai) + " is none: outfield 0..9, the keeper " +
               std::to_string(GOLEIRO_NOS_NUMEROS);
    const lado_da_partida& l = pt.lados[o.lado];
    if (l.num_substituicoes >= MAX_SUBSTITUICOES)
        return nome_do_lado(o.lado) + " has made its " + std::to_string(MAX_SUBSTITUICOES) + " substitutions";
    const bool goleiro = o.sai == GOLEIRO_NOS_NUMEROS;
    const std::string quem = "player " + std::to_string(o.entra);
    const int i = no_elenco(l, o.entra, goleiro);
    if (i < 0) {
        // Only a keeper goes in goal, and a keeper only there.
        if (no_elenco(l, o.entra, !goleiro) >= 0)
            return goleiro ? quem + " is an outfielder: only a keeper replaces the keeper"
                           : quem + " is a keeper: only an outfielder replaces an outfielder";
        return quem + " is not in " + nome_do_lado(o.lado) + "'s squad";
    }
    if (i < (goleiro ? 1 : 10)) return quem + " is on the pitch already";
    if (ja_saiu(l, o.entra, goleiro)) return quem + " has gone off: he cannot come back";
    return "";
}

// The man of code `entra`, on the bench, takes slot `sai` of side `lado`: the place
// the man off stood in and the target he ran to, with fresh legs and no figures. The
// man off takes the bench's place, his figures on record; a ball he had stays at the
// slot, with the man who came on.
void substituir(partida& pt, int lado, int sai, int entra) {
    lado_da_partida& l = pt.lados[lado];
    const bool goleiro = sai == GOLEIRO_NOS_NUMEROS;
    const int banco = no_elenco(l, entra, goleiro);
    substituicao_feita& s = l.substituicoes[l.num_substituicoes++];
    s = substituicao_feita{};
    s.entrou = entra;
    s.goleiro = goleiro;
    s.numeros = l.numeros[sai];
    s.periodo = pt.periodo;
    s.min = pt.min;
    s.seg = pt.seg;
    s.tique = pt.tique;
    if (goleiro) {
        s.saiu = l.goleiro[0].cod;
        s.folego = 1;  // a keeper never tires
        std::swap(l.goleiro[0], l.goleiro[banco]);
        l.goleiro[0].x = l.goleiro[banco].x;
        l.goleiro[0].y = l.goleiro[banco].y;
    } else {
        s.saiu = l.jogador[sai].cod;
        s.folego = l.folego[sai];
        std::swap(l.jogador[sai], l.jogador[banco]);
        l.jogador[sai].x = l.jogador[banco].x;
        l.jogador[sai].y = l.jogador[banco].y;
        l.folego[sai] = 1;
    }
    l.numeros[sai] = numeros_jogador{};
    ocorrido trocou{ocorrido::tipo::substituicao, lado, sai, entra};
    trocou.saiu = s.saiu;
    ocorreu(pt, trocou);
}

}  // namespace

std::string ordem_invalida(const partida& pt, const ordem& o) {
    if (o.o_que == ordem::tipo::nenhuma) return "";
    if (o.lado != 0 && o.lado != 1) return nome_do_lado(o.lado) + " is none: 0 home, 1 away";
    switch (o.o_que) {
        case ordem::tipo::nenhuma: return "";
        case ordem::tipo::formacao:
            if (o.formacao < 0 || o.formacao >= NUM_FORMACOES)
                return "formation " + std::to_string(o.formacao) + " is none: 0.." +
                       std::to_string(NUM_FORMACOES - 1);
            return "";
        case ordem::tipo::substituicao: return substituicao_invalida(pt, o);
    }
    return "";
}

void cumprir_ordem(partida& pt, const ordem& o) {
    switch (o.o_que) {
        case ordem::tipo::nenhuma: return;
        case ordem::tipo::formacao: return mudar_formacao(pt, o.lado, o.formacao);
        case ordem::tipo::substituicao: return substituir(pt, o.lado, o.sai, o.entra);
    }
}

}  // namespace jogo
