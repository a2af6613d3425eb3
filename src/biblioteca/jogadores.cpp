// A club's players through the C interface: its keepers, then its outfielders, as the
// league's files hold them.
#include <vector>

#include "biblioteca/interno.h"
#include "data/latin1.h"

using jogo::biblioteca::copiar_utf8;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

namespace {

// The club's keepers (as negative table places, -1 - k) and outfielders (k), in file order.
std::vector<int> elenco(const partida_liga* liga, int clube) {
    std::vector<int> v;
    if (!liga || clube < 0 || clube >= static_cast<int>(liga->clubes.size())) return v;
    const jogo::liga& lg = *liga->lg;
    const int cod = lg.equipe[liga->clubes[static_cast<std::size_t>(clube)]].cod;
    for (int k = 0; k < jogo::MAX_GOLEIROS; ++k)
        if (lg.goleiro[k].cod != 0 && lg.goleiro[k].codtime == cod) v.push_back(-1 - k);
    for (int k = 0; k < jogo::MAX_JOGADORES; ++k)
        if (lg.jogador[k].cod != 0 && lg.jogador[k].codtime == cod) v.push_back(k);
    return v;
}

}  // namespace

extern "C" {

int partida_liga_num_jogadores(const partida_liga* liga, int clube) {
    try {
        return static_cast<int>(elenco(liga, clube).size());
    } catch (...) {
        return 0;
    }
}

int partida_liga_jogador(const partida_liga* liga, int clube, int indice, partida_jogador* jogador,
                         partida_erro* erro) {
    if (!liga || !jogador) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or jogador is NULL");
    if (clube < 0 || clube >= partida_liga_num_clubes(liga))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "club " + std::to_string(clube) + " is not in the league");
    return guardar(erro, [&] {
        const std::vector<int> v = elenco(liga, clube);
        if (indice < 0 || indice >= static_cast<int>(v.size()))
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                          "player " + std::to_string(indice) + " is not in the club's " + std::to_string(v.size()));
        const jogo::liga& lg = *liga->lg;
        *jogador = partida_jogador{};
        const int k = v[static_cast<std::size_t>(indice)];
        if (k < 0) {
            const jogo::goleiros& g = lg.goleiro[-1 - k];
            *jogador = {g.cod, 1, -1, g.numero, {}, 0,        g.forca,   g.resistencia, 0,       0,
                        0,     0, 0,  0,        0,  g.defesa, g.reflexo, g.saidagol,    g.level, g.xp};
            copiar_utf8(jogador->nome, sizeof jogador->nome, jogo::latin1_para_utf8(lg.nome_escrito_goleiro[-1 - k]));
        } else {
            const jogo::jogadores& j = lg.jogador[k];
            *jogador = {j.cod,         0,       j.posicao, j.numero, {},           j.velocidade, j.forca,
                        j.resistencia, j.chute, j.passe,   j.finta,  j.cruzamento, j.cabeceio,   j.desarme,
                        j.intercep,    0,       0,         0,        j.level,      j.xp};
            copiar_utf8(jogador->nome, sizeof jogador->nome, jogo::latin1_para_utf8(lg.nome_escrito_jogador[k]));
        }
        return ok(erro);
    });
}

}  // extern "C"
