// The one check of a side's squad, and its messages.
#include "data/conferir_escalacao.h"

#include <tuple>

#include "data/latin1.h"
#include "data/leitor.h"
#include "data/liga.h"

namespace jogo {

namespace {

// A club as the messages name it: its name, and its code in times.txt.
std::string clube_descrito(const liga& lg, int k) {
    return latin1_mostravel(lg.nome_escrito_clube[k]) + " (cod " + std::to_string(lg.equipe[k].cod) + ")";
}

// The table row of the club of code `codtime`; -1 for none.
int clube_do_codtime(const liga& lg, int codtime) {
    for (int k = 0; k < MAX_TIMES; ++k)
        if (lg.equipe[k].nome[0] != '\0' && lg.equipe[k].cod == codtime) return k;
    return -1;
}

std::string codtime_descrito(const liga& lg, int codtime) {
    const int k = clube_do_codtime(lg, codtime);
    return k >= 0 ? clube_descrito(lg, k) : "no club of the league (codtime " + std::to_string(codtime) + ")";
}

// The table row of the man of code `cod` in the keepers' or the outfielders' file; -1 for
// none. The code is compared before anything is taken from it.
int linha_do_codigo(const liga& lg, bool goleiro, int cod) {
    const int primeiro = goleiro ? PRIMEIRO_COD_GOLEIRO : 1;
    const int limite = goleiro ? MAX_GOLEIROS : MAX_JOGADORES;
    if (cod < primeiro || cod - primeiro >= limite) return -1;
    const int k = cod - primeiro;
    return (goleiro ? lg.goleiro[k].cod : lg.jogador[k].cod) == cod ? k : -1;
}

int codtime_do_homem(const liga& lg, bool goleiro, int k) {
    return goleiro ? lg.goleiro[k].codtime : lg.jogador[k].codtime;
}

std::string nome_do_homem(const liga& lg, bool goleiro, int k) {
    return latin1_mostravel(goleiro ? lg.nome_escrito_goleiro[k] : lg.nome_escrito_jogador[k]);
}

// Why the man of code `cod` cannot play in that list for the club at row `clube`; "" when he can.
std::string motivo_recusa(const liga& lg, int clube, const campos_do_elenco& campos, bool goleiro, int cod) {
    const std::string quem = goleiro ? "keeper" : "player";
    const std::string codigo = std::to_string(cod);
    const int meu = lg.equipe[clube].cod;
    const int k = linha_do_codigo(lg, goleiro, cod);
    if (k >= 0 && codtime_do_homem(lg, goleiro, k) == meu) return "";
    // The two files' codes overlap (721 to 800 are a keeper's and an outfielder's): a code in
    // the wrong list is most likely the club's man of the other file, and the man of this
    // list who shares it is nobody's choice.
    const int outro = linha_do_codigo(lg, !goleiro, cod);
    if (outro >= 0 && codtime_do_homem(lg, !goleiro, outro) == meu)
        return codigo + " is the code of " + (goleiro ? "outfield player " : "keeper ") +
               nome_do_homem(lg, !goleiro, outro) + " of " + clube_descrito(lg, clube) + ", listed among the " +
               (goleiro ? "keepers" : "outfield players");
    if (k < 0) return "no " + quem + " of the league has code " + codigo;
    const int codtime = codtime_do_homem(lg, goleiro, k);
    // Men of both files have it, neither of this club: which was meant is not known, so
    // neither is named.
    std::string motivo =
        outro >= 0 ? quem + " " + codigo + " is not of " + clube_descrito(lg, clube) + ": a keeper of " +
                         codtime_descrito(lg, codtime_do_homem(lg, true, goleiro ? k : outro)) +
                         " and an outfield player of " +
                         codtime_descrito(lg, codtime_do_homem(lg, false, goleiro ? outro : k)) + " have that code"
                   : quem + " " + codigo + " (" + nome_do_homem(lg, goleiro, k) + ") plays for " +
                         codtime_descrito(lg, codtime) + ", not for " + clube_descrito(lg, clube);
    // The usual slip: the club's code given for its place, which would play one club's squad
    // under another's name and colours.
    if (codtime == campos.clube_dado && clube_do_codtime(lg, codtime) >= 0)
        motivo += "; the side's club is given by its place in the league, counted from 0, not by its cod";
    return motivo;
}

// One list: every code a man of the club's in that list, none listed twice.
recusa_do_elenco conferir_lista(const liga& lg, int clube, const campos_do_elenco& campos, bool goleiro,
                                const int* codigos, int quantos) {
    const std::string& lista = goleiro ? campos.goleiros : campos.jogadores;
    for (int i = 0; i < quantos; ++i) {
        const std::string lugar = lista + "[" + std::to_string(i) + "]";
        std::string motivo = motivo_recusa(lg, clube, campos, goleiro, codigos[i]);
        if (!motivo.empty()) return {lugar, motivo};
        for (int j = 0; j < i; ++j)
            if (codigos[j] == codigos[i]) {
                const int k = linha_do_codigo(lg, goleiro, codigos[i]);
                return {lugar, std::string(goleiro ? "keeper " : "player ") + std::to_string(codigos[i]) + " (" +
                                   nome_do_homem(lg, goleiro, k) + ") is listed at place " + std::to_string(j) +
                                   " too; one man cannot play twice for a side"};
            }
    }
    return {};
}

}  // namespace

recusa_do_elenco conferir_escalacao(const liga& lg, int clube, const int* goleiros, int num_goleiros,
                                    const int* jogadores, int num_jogadores, const campos_do_elenco& campos) {
    // The fixture file's reader refuses these counts as it reads them, by the same ranges.
    for (const auto& [campo, quantos, f] : {std::tuple{&campos.num_goleiros, num_goleiros, FAIXA_NUM_GOLEIROS},
                                            std::tuple{&campos.num_jogadores, num_jogadores, FAIXA_NUM_JOGADORES}})
        if (quantos < f.minimo || quantos > f.maximo) return {*campo, fora_da_faixa(quantos, f.minimo, f.maximo)};
    recusa_do_elenco r = conferir_lista(lg, clube, campos, true, goleiros, num_goleiros);
    if (r.campo.empty()) r = conferir_lista(lg, clube, campos, false, jogadores, num_jogadores);
    return r;
}

}  // namespace jogo
