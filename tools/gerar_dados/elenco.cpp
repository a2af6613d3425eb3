// Choosing a club's squad for the day's match and numbering its shirts, in one order.
#include "elenco.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gerador {

namespace {

constexpr int VAGAS_POR_LINHA[3] = {3, 4, 3};  // formation 0: back three, midfield four, three forwards
constexpr int PRIMEIRA_CAMISA_DA_LINHA[3] = {2, 5, 9};
constexpr int PRIMEIRA_CAMISA_RESERVA = 13;

template <std::size_t N>
int copiar_codigos(int (&destino)[N], const std::vector<int>& codigos) {
    if (codigos.size() > N) throw std::logic_error("a squad longer than the fixture holds");
    std::copy(codigos.begin(), codigos.end(), destino);
    return static_cast<int>(codigos.size());
}

}  // namespace

atleta atleta_de(const jogo::jogadores& j) { return {j.cod, j.codtime, j.posicao, j.velocidade + j.finta + j.desarme}; }

atleta atleta_de(const jogo::goleiros& g) { return {g.cod, g.codtime, 0, g.defesa + g.reflexo}; }

void ordenar(std::vector<atleta>& atletas) {
    std::stable_sort(atletas.begin(), atletas.end(), [](const atleta& a, const atleta& b) { return a.nota > b.nota; });
}

escalacao escalar(int codtime, const std::vector<atleta>& linha, const std::vector<atleta>& goleiros) {
    std::vector<atleta> meus;
    for (const atleta& a : linha)
        if (a.codtime == codtime) meus.push_back(a);
    std::vector<atleta> gols;
    for (const atleta& g : goleiros)
        if (g.codtime == codtime) gols.push_back(g);
    if (gols.empty()) throw std::runtime_error("has no goalkeeper in goleiros.txt");
    if (meus.size() < 10)
        throw std::runtime_error("has only " + std::to_string(meus.size()) +
                                 " outfield players in jogadores.txt; a side needs ten");

    escalacao e;
    ordenar(gols);
    for (size_t i = 0; i < gols.size() && i < jogo::MAX_ELENCO_GOL; ++i) e.goleiros.push_back(gols[i].cod);

    // The best of each line take that line's slots; a line short of players is made
    // up afterwards from the best of the others, so there are always ten starters.
    ordenar(meus);
    std::vector<bool> usado(meus.size(), false);
    std::vector<int> titulares;
    for (int l = 0; l < 3; ++l) {
        int vagas = VAGAS_POR_LINHA[l];
        for (size_t i = 0; i < meus.size() && vagas > 0; ++i)
            if (!usado[i] && meus[i].posicao == l) {
                usado[i] = true;
                titulares.push_back(meus[i].cod);
                --vagas;
            }
    }
    for (size_t i = 0; i < meus.size() && titulares.size() < 10; ++i)
        if (!usado[i]) {
            usado[i] = true;
            titulares.push_back(meus[i].cod);
        }
    e.linha = titulares;
    for (size_t i = 0; i < meus.size() && e.linha.size() < jogo::MAX_ELENCO_LINHA; ++i)
        if (!usado[i]) e.linha.push_back(meus[i].cod);
    return e;
}

void numerar(std::vector<jogo::jogadores>& elenco) {
    std::vector<atleta> ordem;
    for (const jogo::jogadores& j : elenco) ordem.push_back(atleta_de(j));
    ordenar(ordem);
    auto jogador_de = [&](int cod) -> jogo::jogadores& {
        return *std::find_if(elenco.begin(), elenco.end(), [cod](const jogo::jogadores& j) { return j.cod == cod; });
    };
    int reserva = PRIMEIRA_CAMISA_RESERVA;
    for (int l = 0; l < 3; ++l) {
        int k = 0;
        for (const atleta& a : ordem)
            if (a.posicao == l) {
                jogador_de(a.cod).numero = k < VAGAS_POR_LINHA[l] ? PRIMEIRA_CAMISA_DA_LINHA[l] + k : reserva++;
                ++k;
            }
    }
}

jogo::partida_do_dia partida(int home, int away, const escalacao& casa, const escalacao& fora) {
    jogo::partida_do_dia p{};
    p.cod_home = home;
    p.cod_away = away;
    p.tat_home = p.tat_away = 0;
    p.num_gol_home = copiar_codigos(p.goleirohome, casa.goleiros);
    p.num_jog_home = copiar_codigos(p.jogadorhome, casa.linha);
    p.num_gol_away = copiar_codigos(p.goleiroaway, fora.goleiros);
    p.num_jog_away = copiar_codigos(p.jogadoraway, fora.linha);
    return p;
}

}  // namespace gerador
