// Choosing a club's eleven for a match, in one order.
#include "data/escalacao.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/partida.h"
#include "data/formacao.h"
#include "data/latin1.h"
#include "data/liga.h"

namespace jogo {

// Rates players and keepers, fills a formation's slots with the best of each line and packs the
// chosen codes into a fixture. Records are first reduced to atleta, so one ordering serves both
// kinds. The choice from the league tables and the reordering of a loaded side go through the same
// line-picking step, and so agree on who starts where.
atleta atleta_de(const jogadores& j) { return {j.cod, j.codtime, j.posicao, j.velocidade + j.finta + j.desarme}; }

atleta atleta_de(const goleiros& g) { return {g.cod, g.codtime, 0, g.defesa + g.reflexo}; }

// The sort must be stable: men of equal nota keep their order in the list, which is the promised
// tie-break.
void ordenar(std::vector<atleta>& atletas) {
    std::stable_sort(atletas.begin(), atletas.end(), [](const atleta& a, const atleta& b) { return a.nota > b.nota; });
}

namespace {

// One side's outfield players in the order they line up for `formacao`: the best of
// each line take that line's slots; a line short of players is made up afterwards
// from the best of the others, so there are always ten starters. Then the bench.
std::vector<int> escolher_linha(std::vector<atleta> meus, int formacao) {
    // meus is this function's own copy, so sorting it leaves the caller's list alone.
    ordenar(meus);
    std::vector<bool> usado(meus.size(), false);
    std::vector<int> ordem;
    for (int l = 0; l < 3; ++l) {
        // Formation 1, 4-4-2, asks for 4, 4 and 2 men in turn. With just three defenders the lines
        // yield 3 + 4 + 2 = 9 codes, and the loop after this one supplies the tenth.
        int vagas = linhas_da_formacao(formacao)[l];
        for (size_t i = 0; i < meus.size() && vagas > 0; ++i)
            if (!usado[i] && meus[i].posicao == l) {
                usado[i] = true;
                ordem.push_back(meus[i].cod);
                --vagas;
            }
    }
    // Still best first, whatever the line: the first men taken here complete the ten starters if a
    // line fell short, the rest are the bench, up to MAX_ELENCO_LINHA in all.
    for (size_t i = 0; i < meus.size() && ordem.size() < MAX_ELENCO_LINHA; ++i)
        if (!usado[i]) {
            usado[i] = true;
            ordem.push_back(meus[i].cod);
        }
    return ordem;
}

}  // namespace

escalacao escalar(int codtime, const std::vector<atleta>& linha, const std::vector<atleta>& goleiros, int formacao) {
    std::vector<atleta> meus;
    for (const atleta& a : linha)
        if (a.codtime == codtime) meus.push_back(a);
    std::vector<atleta> gols;
    for (const atleta& g : goleiros)
        if (g.codtime == codtime) gols.push_back(g);
    // The message has no subject because escalar does not know the club's name; escalar_clube puts
    // "club 3 (name)" in front of it.
    if (gols.empty()) throw std::runtime_error("has no goalkeeper in goleiros.txt");
    if (meus.size() < 10)
        throw std::runtime_error("has only " + std::to_string(meus.size()) +
                                 " outfield players in jogadores.txt; a side needs ten");

    escalacao e;
    ordenar(gols);
    for (size_t i = 0; i < gols.size() && i < MAX_ELENCO_GOL; ++i) e.goleiros.push_back(gols[i].cod);
    e.linha = escolher_linha(meus, formacao);
    return e;
}

// clube is a row of the table, while players name their club by its cod, so the row is translated
// before escalar filters by it.
escalacao escalar_clube(const liga& lg, int clube, int formacao) {
    std::vector<atleta> linha, gols;
    for (const jogadores& j : lg.jogador) linha.push_back(atleta_de(j));
    for (const goleiros& g : lg.goleiro) gols.push_back(atleta_de(g));
    try {
        return escalar(lg.equipe[clube].cod, linha, gols, formacao);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("club " + std::to_string(clube) + " (" + latin1_mostravel(lg.equipe[clube].nome) +
                                 ") " + e.what());
    }
}

namespace {

// N is deduced from the destination array, so one function serves both lists. A squad too long for
// it throws before anything is written.
template <std::size_t N>
int copiar_codigos(int (&destino)[N], const std::vector<int>& codigos) {
    if (codigos.size() > N) throw std::logic_error("a squad longer than the fixture holds");
    std::copy(codigos.begin(), codigos.end(), destino);
    return static_cast<int>(codigos.size());
}

}  // namespace

partida_do_dia dia_de_jogo(int home, int away, const escalacao& casa, const escalacao& fora, int formacao_casa,
                           int formacao_fora) {
    // Zeroed, so the places past each count hold 0 rather than leftover values.
    partida_do_dia p{};
    const int clubes[2] = {home, away}, formacoes[2] = {formacao_casa, formacao_fora};
    const escalacao* elencos[2] = {&casa, &fora};
    for (int lado = 0; lado < 2; ++lado) {
        lado_do_dia& d = p.lados[lado];
        d.clube = clubes[lado];
        d.formacao = formacoes[lado];
        d.num_goleiros = copiar_codigos(d.goleiros, elencos[lado]->goleiros);
        d.num_jogadores = copiar_codigos(d.jogadores, elencos[lado]->linha);
    }
    return p;
}

partida_do_dia dia_dos_melhores(const liga& lg, int home, int away, int formacao_casa, int formacao_fora) {
    return dia_de_jogo(home, away, escalar_clube(lg, home, formacao_casa), escalar_clube(lg, away, formacao_fora),
                       formacao_casa, formacao_fora);
}

void escalar_lado(partida& pt, int lado, int formacao) {
    jogadores* elenco = pt.lados[lado].jogador;
    const int n = pt.lados[lado].num_jogadores;
    pt.lados[lado].formacao = formacao;
    // The formation has already been set by now, so a short side still takes the new shape.
    if (n < 10) return;  // too few to choose from: the fixture's order stands
    // The fixture's players are the side's, whatever club their records name.
    std::vector<atleta> linha;
    for (int i = 0; i < n; ++i) linha.push_back(atleta_de(elenco[i]));
    const std::vector<int> ordem = escolher_linha(linha, formacao);
    // The records are rewritten in place, so they are looked up in a copy; elenco itself may
    // already have lost the man sought. This relies on n being at most MAX_ELENCO_LINHA, so that
    // ordem has a code for each place, and on codes being distinct.
    std::vector<jogadores> antes(elenco, elenco + n);
    for (int i = 0; i < n; ++i)
        elenco[i] = *std::find_if(antes.begin(), antes.end(), [&](const jogadores& j) { return j.cod == ordem[i]; });
}

}  // namespace jogo
