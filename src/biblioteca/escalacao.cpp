// A fixture through the C interface: each side's squad as the game gives it, checked as
// the day's fixture file is, or the club's best for its formation.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "biblioteca/jogo.h"
#include "data/escalacao.h"
#include "data/formacao.h"
#include "data/latin1.h"
#include "data/liga.h"

using jogo::biblioteca::falhar;
using jogo::biblioteca::guardar;
using jogo::biblioteca::medido;
using jogo::biblioteca::ok;

namespace jogo::biblioteca {

namespace {

// A club by its name and code, as a game knows it (its row in the tables is no number of
// the interface's).
std::string clube_descrito(const liga& lg, int k) {
    return latin1_para_utf8(lg.nome_escrito_clube[k]) + " (cod " + std::to_string(lg.equipe[k].cod) + ")";
}

// The table row of the man of code `cod` in the keepers' or the outfielders' file; -1 for
// none. The code is compared before anything is taken from it: any int may come in.
int linha_do_codigo(const liga& lg, bool goleiro, int cod) {
    const int primeiro = goleiro ? PRIMEIRO_COD_GOLEIRO : 1;
    const int limite = goleiro ? MAX_GOLEIROS : MAX_JOGADORES;
    if (cod < primeiro || cod >= primeiro + limite) return -1;
    const int k = cod - primeiro;
    return (goleiro ? lg.goleiro[k].cod : lg.jogador[k].cod) == cod ? k : -1;
}

// The club of code `codtime`, as clube_descrito tells it.
std::string clube_do_codtime(const liga& lg, int codtime) {
    for (int c = 0; c < MAX_TIMES; ++c)
        if (lg.equipe[c].nome[0] != '\0' && lg.equipe[c].cod == codtime) return clube_descrito(lg, c);
    return "no club (codtime " + std::to_string(codtime) + ")";
}

int clube_do_homem(const liga& lg, bool goleiro, int k) {
    return goleiro ? lg.goleiro[k].codtime : lg.jogador[k].codtime;
}

std::string nome_do_homem(const liga& lg, bool goleiro, int k) {
    return latin1_para_utf8(goleiro ? lg.nome_escrito_goleiro[k] : lg.nome_escrito_jogador[k]);
}

// Why the man of code `cod` cannot play for the club at table row `clube`; "" when he can.
std::string motivo_recusa(const liga& lg, int clube, bool goleiro, int cod) {
    const char* quem = goleiro ? "keeper" : "player";
    const int meu = lg.equipe[clube].cod;
    const int k = linha_do_codigo(lg, goleiro, cod);
    if (k >= 0 && clube_do_homem(lg, goleiro, k) == meu) return "";
    // The two files' codes overlap (721 to 800 are a keeper's and an outfielder's): a code
    // in the wrong list is most likely the club's man of the other file, and the man of
    // this list who shares it is nobody's choice.
    const int outro = linha_do_codigo(lg, !goleiro, cod);
    if (outro >= 0 && clube_do_homem(lg, !goleiro, outro) == meu)
        return std::to_string(cod) + " is the code of " + (goleiro ? "outfield player " : "keeper ") +
               nome_do_homem(lg, !goleiro, outro) + " of " + clube_descrito(lg, clube) +
               (goleiro ? ": the keepers' list holds keepers, outfield players go in jogadores"
                        : ": the outfield list holds outfield players, keepers go in goleiros");
    if (k < 0) return std::string("no ") + quem + " of the league has code " + std::to_string(cod);
    // Men of both files have it, neither of this club: which was meant is not known, so
    // neither is named.
    if (outro >= 0)
        return std::string(quem) + " " + std::to_string(cod) + " is not of " + clube_descrito(lg, clube) +
               ": a keeper of " + clube_do_codtime(lg, clube_do_homem(lg, true, goleiro ? k : outro)) +
               " and an outfield player of " + clube_do_codtime(lg, clube_do_homem(lg, false, goleiro ? outro : k)) +
               " have that code";
    return std::string(quem) + " " + std::to_string(cod) + " (" + nome_do_homem(lg, goleiro, k) + ") plays for " +
           clube_do_codtime(lg, clube_do_homem(lg, goleiro, k)) + ", not for " + clube_descrito(lg, clube);
}

// One list of a side's squad: `quantos` within its bounds, every code the club's, none twice.
std::string conferir_lista(const liga& lg, int clube, const std::string& lado, bool goleiro, const int* codigos,
                           int quantos, int minimo, int maximo) {
    const std::string nome = lado + (goleiro ? ".goleiros" : ".jogadores");
    const std::string num = lado + (goleiro ? ".num_goleiros" : ".num_jogadores");
    if (quantos < minimo || quantos > maximo)
        return num + ": " + std::to_string(quantos) + "; a side lists " + std::to_string(minimo) + " to " +
               std::to_string(maximo) + (goleiro ? " keepers" : " outfield players");
    for (int i = 0; i < quantos; ++i) {
        const std::string lugar = nome + "[" + std::to_string(i) + "]";
        const std::string motivo = motivo_recusa(lg, clube, goleiro, codigos[i]);
        if (!motivo.empty()) return lugar + ": " + motivo;
        for (int j = 0; j < i; ++j)
            if (codigos[j] == codigos[i])
                return lugar + ": " + std::to_string(codigos[i]) + " is " + nome + "[" + std::to_string(j) +
                       "] too; one man cannot play twice for a side";
    }
    return "";
}

}  // namespace

int ler_confronto(const partida_confronto* pedido, partida_confronto& confronto, partida_erro* erro) {
    if (!medido(pedido)) return sem_tamanho(erro, "confronto", "partida_confronto_iniciar");
    confronto = lido(*pedido);
    return PARTIDA_OK;
}

int montar_dia(const partida_liga* liga, const partida_confronto* confronto, partida_do_dia& dia, partida_erro* erro) {
    const int n = partida_liga_num_clubes(liga);
    for (int lado = 0; lado < 2; ++lado) {
        const int clube = lado == 0 ? confronto->mandante : confronto->visitante;
        const char* quem = lado == 0 ? "mandante" : "visitante";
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
        const int clube =
            liga->clubes[static_cast<std::size_t>(lado == 0 ? confronto->mandante : confronto->visitante)];
        if (!confronto->escalacao[lado]) {
            try {
                elencos[lado] = escalar_clube(lg, clube, confronto->formacao[lado]);
            } catch (const std::runtime_error& e) {
                return falhar(erro, PARTIDA_ERRO_ESCALACAO, e.what());
            }
            continue;
        }
        const std::string nome = "escalacao[" + std::to_string(lado) + "]";
        if (!medido(confronto->escalacao[lado])) return sem_tamanho(erro, nome, "partida_escalacao_iniciar");
        const partida_escalacao dada = lido(*confronto->escalacao[lado]);
        std::string motivo =
            conferir_lista(lg, clube, nome, true, dada.goleiros, dada.num_goleiros, 1, MAX_ELENCO_GOL);
        if (motivo.empty())
            motivo = conferir_lista(lg, clube, nome, false, dada.jogadores, dada.num_jogadores, 10, MAX_ELENCO_LINHA);
        if (!motivo.empty()) return falhar(erro, PARTIDA_ERRO_ESCALACAO, motivo);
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
        std::copy(e.goleiros.begin(), e.goleiros.begin() + s.num_goleiros, s.goleiros);
        std::copy(e.linha.begin(), e.linha.begin() + s.num_jogadores, s.jogadores);
        jogo::biblioteca::escrever(*escalacao, s);
        return ok(erro);
    });
}

}  // extern "C"
