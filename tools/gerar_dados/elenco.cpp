// Squad choice for formation 0 and the text of the fixture file.
#include "elenco.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace jogo {

static const int VAGAS_POR_LINHA[3] = {3, 4, 3};  // formation 0: back three, midfield four, three forwards
constexpr int MAX_LINHA = 17;
constexpr int MAX_GOL = 3;

static bool melhor(const atleta& a, const atleta& b) { return a.nota > b.nota; }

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
    std::stable_sort(gols.begin(), gols.end(), melhor);
    for (size_t i = 0; i < gols.size() && i < MAX_GOL; ++i) e.goleiros.push_back(gols[i].cod);

    // The best of each line take that line's slots; a line short of players is made
    // up afterwards from the best of the others, so there are always ten starters.
    std::stable_sort(meus.begin(), meus.end(), melhor);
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
    for (size_t i = 0; i < meus.size() && e.linha.size() < MAX_LINHA; ++i)
        if (!usado[i]) e.linha.push_back(meus[i].cod);
    return e;
}

static void escrever_codigos(std::ostringstream& s, const std::vector<int>& codigos) {
    for (size_t i = 0; i < codigos.size(); ++i) s << codigos[i] << (i + 1 == codigos.size() ? "\n" : " ");
}

std::string texto_lista(int home, int away, const escalacao& casa, const escalacao& fora) {
    std::ostringstream s;
    s << home << ' ' << away << "\n0 0\n"
      << casa.goleiros.size() << ' ' << fora.goleiros.size() << ' ' << casa.linha.size() << ' '
      << fora.linha.size() << '\n';
    escrever_codigos(s, casa.goleiros);
    escrever_codigos(s, casa.linha);
    escrever_codigos(s, fora.goleiros);
    escrever_codigos(s, fora.linha);
    return s.str();
}

}  // namespace jogo
