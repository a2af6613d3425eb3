// A club's players through the C interface: its keepers, then its outfielders, as the
// league's files hold them.
#include "biblioteca/interno.h"
#include "data/latin1.h"

using jogo::biblioteca::copiar_utf8;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::ok;

extern "C" {

int partida_liga_num_jogadores(const partida_liga* liga, int clube) {
    if (!liga || clube < 0 || clube >= static_cast<int>(liga->elencos.size())) return 0;
    return static_cast<int>(liga->elencos[static_cast<std::size_t>(clube)].size());
}

int partida_liga_jogador(const partida_liga* liga, int clube, int indice, partida_jogador* jogador,
                         partida_erro* erro) {
    if (!liga || !jogador) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or jogador is NULL");
    if (clube < 0 || clube >= partida_liga_num_clubes(liga))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "club " + std::to_string(clube) + " is not in the league");
    return guardar(erro, [&] {
        const std::vector<int>& v = liga->elencos[static_cast<std::size_t>(clube)];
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
