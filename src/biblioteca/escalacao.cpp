// A fixture through the C interface: each side's squad as the game gives it, checked as
// the day's fixture file's are (data/conferir_escalacao.h), or the club's best for its
// formation.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "biblioteca/jogo.h"
#include "data/conferir_escalacao.h"
#include "data/escalacao.h"
#include "data/formacao.h"
#include "data/liga.h"

using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::medido;
using jogo::biblioteca::ok;

namespace jogo::biblioteca {

// Copies the caller's struct into a full-size one through lido, so fields beyond an older, smaller
// tamanho read as 0. A refusal leaves confronto untouched. Success returns PARTIDA_OK without
// going through ok(), so clearing erro is left to the caller.
int ler_confronto(const partida_confronto* pedido, partida_confronto& confronto, partida_erro* erro) {
    if (!medido(pedido)) return sem_tamanho(erro, "confronto", "partida_confronto_iniciar");
    confronto = lido(*pedido);
    return PARTIDA_OK;
}

// Needs confronto as ler_confronto leaves it: its fields are read with no further look at its
// tamanho. Numbers are checked for both sides first, then each squad is chosen or checked, and dia
// is assigned only at the end, so a refusal leaves it as it was. Exceptions other than the
// runtime_error caught below, std::bad_alloc among them, pass to the caller.
int montar_dia(const partida_liga* liga, const partida_confronto* confronto, partida_do_dia& dia, partida_erro* erro) {
    const int n = partida_liga_num_clubes(liga);
    for (int lado = 0; lado < 2; ++lado) {
        const int clube = lado == 0 ? confronto->mandante : confronto->visitante;
        const char* quem = lado == 0 ? "mandante" : "visitante";
        // Must come before clubes is indexed further down, since the vector's [] checks nothing.
        // With 20 clubs, 0 to 19 pass, and both -1 and 20 are refused.
        if (clube < 0 || clube >= n)
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                          std::string(quem) + ": club " + std::to_string(clube) + " is not in the league (0.." +
                              std::to_string(n - 1) + ")");
        if (confronto->formacao[lado] < 0 || confronto->formacao[lado] >= NUM_FORMACOES)
            return falhar(erro, PARTIDA_ERRO_ARGUMENTO,
                          std::string("formacao[") + std::to_string(lado) +
                              "]: " + std::to_string(confronto->formacao[lado]) + " is no formation (0.." +
                              std::to_string(NUM_FORMACOES - 1) + ")");
    }
    if (confronto->mandante == confronto->visitante)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "mandante and visitante are the same club");
    const jogo::liga& lg = *liga->lg;
    escalacao elencos[2];
    for (int lado = 0; lado < 2; ++lado) {
        // From the interface's number to the league's table index, which is what escalar_clube,
        // conferir_escalacao and dia_de_jogo are given.
        const int clube =
            liga->clubes[static_cast<std::size_t>(lado == 0 ? confronto->mandante : confronto->visitante)];
        // A NULL squad asks for the club's best in the formation given. The two sides are
        // independent: one may be given and the other chosen.
        if (!confronto->escalacao[lado]) {
            try {
                elencos[lado] = escalar_clube(lg, clube, confronto->formacao[lado]);
            } catch (const std::runtime_error& e) {
                // Caught here so that a squad that cannot be picked is reported as
                // PARTIDA_ERRO_ESCALACAO; left to guardar, the code would depend on the
                // exception's type.
                return falhar(erro, PARTIDA_ERRO_ESCALACAO, e.what());
            }
            continue;
        }
        const std::string nome = "escalacao[" + std::to_string(lado) + "]";
        if (!medido(confronto->escalacao[lado])) return sem_tamanho(erro, nome, "partida_escalacao_iniciar");
        const partida_escalacao dada = lido(*confronto->escalacao[lado]);
        // The squad's counts are taken as given: the check refuses any beyond the arrays.
        static_assert(sizeof dada.goleiros / sizeof(int) == FAIXA_NUM_GOLEIROS.maximo &&
                      sizeof dada.jogadores / sizeof(int) == FAIXA_NUM_JOGADORES.maximo);
        // Names the fields as the caller knows them, such as escalacao[1].goleiros, and gives the
        // club by its interface number, not its table index.
        const campos_do_elenco campos{nome + ".num_goleiros", nome + ".num_jogadores", nome + ".goleiros",
                                      nome + ".jogadores", lado == 0 ? confronto->mandante : confronto->visitante};
        // Has to run before the two assign calls, which use the counts as pointer offsets into
        // fixed arrays.
        const recusa_do_elenco r = conferir_escalacao(lg, clube, dada.goleiros, dada.num_goleiros, dada.jogadores,
                                                      dada.num_jogadores, campos);
        // An empty campo means the squad was accepted.
        if (!r.campo.empty()) return falhar(erro, PARTIDA_ERRO_ESCALACAO, r.campo + ": " + r.motivo);
        elencos[lado].goleiros.assign(dada.goleiros, dada.goleiros + dada.num_goleiros);
        elencos[lado].linha.assign(dada.jogadores, dada.jogadores + dada.num_jogadores);
    }
    dia = dia_de_jogo(liga->clubes[static_cast<std::size_t>(confronto->mandante)],
                      liga->clubes[static_cast<std::size_t>(confronto->visitante)], elencos[0], elencos[1],
                      confronto->formacao[0], confronto->formacao[1]);
    return PARTIDA_OK;
}

}  // namespace jogo::biblioteca

extern "C" {

// The best squad as a value the caller can read, or hand back in a partida_confronto. escalacao is
// written only when everything has succeeded, so a failure leaves its contents alone.
int partida_liga_escalar(const partida_liga* liga, int clube, int formacao, partida_escalacao* escalacao,
                         partida_erro* erro) {
    if (!liga || !escalacao) return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "liga or escalacao is NULL");
    if (!medido(escalacao)) return jogo::biblioteca::sem_tamanho(erro, "escalacao", "partida_escalacao_iniciar");
    if (clube < 0 || clube >= partida_liga_num_clubes(liga))
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "club " + std::to_string(clube) + " is not in the league");
    if (formacao < 0 || formacao >= jogo::NUM_FORMACOES)
        return falhar(erro, PARTIDA_ERRO_ARGUMENTO, "formacao " + std::to_string(formacao) + " is no formation");
    return guardar(erro, [&] {
        jogo::escalacao e;
        try {
            e = jogo::escalar_clube(*liga->lg, liga->clubes[static_cast<std::size_t>(clube)], formacao);
        } catch (const std::runtime_error& x) {
            return falhar(erro, PARTIDA_ERRO_ESCALACAO, x.what());
        }
        partida_escalacao s{};
        // The squad travels whole, as the fixture file lists it: within the interface's bounds.
        s.num_goleiros = static_cast<int>(std::min<std::size_t>(e.goleiros.size(), jogo::MAX_ELENCO_GOL));
        s.num_jogadores = static_cast<int>(std::min<std::size_t>(e.linha.size(), jogo::MAX_ELENCO_LINHA));
        // The copies use the bounded counts, not the vectors' sizes. Entries past them stay 0 from
        // s{}, so a reader must go by num_goleiros and num_jogadores.
        std::copy(e.goleiros.begin(), e.goleiros.begin() + s.num_goleiros, s.goleiros);
        std::copy(e.linha.begin(), e.linha.begin() + s.num_jogadores, s.jogadores);
        // s.tamanho is still 0 here; escrever puts the caller's own tamanho back after copying.
        jogo::biblioteca::escrever(*escalacao, s);
        return ok(erro);
    });
}

}  // extern "C"
