// A club's players through the C interface: its keepers, then its outfielders, as the
// league's files hold them.
#include "biblioteca/interno.h"
#include "data/latin1.h"

using jogo::biblioteca::copiar_utf8;
using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::medido;
using jogo::biblioteca::ok;

// A Latin-1 character takes at most two bytes in UTF-8. An array of 20 holds 19 characters and the
// NUL, so it needs 2 * 19 + 1 = 39 bytes, which is 2 * 20 - 1.
static_assert(sizeof(partida_jogador::nome) >= 2 * sizeof(jogo::nome_escrito) - 1, "a name is never cut");

extern "C" {

// With no erro to fill, a NULL league or an unknown club counts as 0 players, so a loop over the
// count simply does not run.
int partida_liga_num_jogadores(const partida_liga* liga, int clube) {
    if (!liga || clube < 0 || clube >= static_cast<int>(liga->elencos.size())) return 0;
    return static_cast<int>(liga->elencos[static_cast<std::size_t>(clube)].size());
}

// Indices run from 0 to partida_liga_num_jogadores - 1, keepers first. jogador is written only on
// success.
int partida_liga_jogador(const partida_liga* liga, int clube, int indice, partida_jogador* jogador,
                         partida_erro* erro) {
    if (!liga || !jogador) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or jogador is NULL");
    if (!medido(jogador)) return jogo::biblioteca::sem_tamanho(erro, "jogador", "partida_jogador_iniciar");
    if (clube < 0 || clube >= partida_liga_num_clubes(liga))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "club " + std::to_string(clube) + " is not in the league");
    return guardar(erro, [&] {
        const std::vector<int>& v = liga->elencos[static_cast<std::size_t>(clube)];
        if (indice < 0 || indice >= static_cast<int>(v.size()))
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                          "player " + std::to_string(indice) + " is not in the club's " + std::to_string(v.size()));
        const jogo::liga& lg = *liga->lg;
        partida_jogador p{};
        const int k = v[static_cast<std::size_t>(indice)];
        // A negative entry is a keeper, and -1 - k undoes the coding: table index 0 is held as -1
        // and 5 as -6. The shift by one keeps keeper 0 apart from outfielder 0.
        if (k < 0) {
            const jogo::goleiros& g = lg.goleiro[-1 - k];
            // Keepers get posicao -1, and the outfield skills not set here stay 0 from p{}.
            p.cod = g.cod; p.goleiro = 1; p.posicao = -1; p.numero = g.numero;
            p.forca = g.forca; p.resistencia = g.resistencia;
            p.defesa = g.defesa; p.reflexo = g.reflexo; p.saidagol = g.saidagol;
            p.level = g.level; p.xp = g.xp;
            copiar_utf8(p.nome, sizeof p.nome, jogo::latin1_para_utf8(lg.nome_escrito_goleiro[-1 - k]));
        } else {
            const jogo::jogadores& j = lg.jogador[k];
            // Here the keeper skills defesa, reflexo and saidagol are the ones left at 0.
            p.cod = j.cod; p.goleiro = 0; p.posicao = j.posicao; p.numero = j.numero;
            p.velocidade = j.velocidade; p.forca = j.forca; p.resistencia = j.resistencia; p.chute = j.chute;
            p.passe = j.passe; p.finta = j.finta; p.cruzamento = j.cruzamento; p.cabeceio = j.cabeceio;
            p.desarme = j.desarme; p.intercep = j.intercep;
            p.level = j.level; p.xp = j.xp;
            copiar_utf8(p.nome, sizeof p.nome, jogo::latin1_para_utf8(lg.nome_escrito_jogador[k]));
        }
        jogo::biblioteca::escrever(*jogador, p);
        return ok(erro);
    });
}

}  // extern "C"
