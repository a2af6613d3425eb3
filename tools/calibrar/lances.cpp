// A match's result line read into the sums calibrar sets beside the real leagues'.
#include "lances.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "comum/json.h"
#include "core/metros.h"

namespace calibrar {

namespace {

using jogo::valor_json;

const valor_json& membro(const valor_json& v, const char* nome) {
    const valor_json* m = v[nome];
    if (!m) throw erro_linha(std::string("a result line without \"") + nome + "\"");
    return *m;
}

// The goal's middle and the penalty area, in the line's metres (docs/resultado.md), as
// the engine measures them.
constexpr double GOL_X = jogo::COMPRIMENTO_M, GOL_Y = jogo::LARGURA_M / 2;
bool na_area(double x, double y) { return jogo::na_area({x, y}); }

}  // namespace

double mediana(std::vector<double> v) {
    if (v.empty()) return NAN;
    const std::size_t meio = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(meio), v.end());
    const double alto = v[meio];
    if (v.size() % 2 == 1) return alto;
    return (alto + *std::max_element(v.begin(), v.begin() + static_cast<long>(meio))) / 2;
}

bool somar_linha(const std::string& texto, lances& l, std::map<int, int>& gols_do_jogador) {
    valor_json linha;
    jogo::leitor_json leitor(texto);
    if (!leitor.ler(linha) || linha.tipo != valor_json::OBJETO) throw erro_linha("a line that is no JSON object");
    const valor_json* eventos = linha["eventos"];
    if (!eventos) return false;

    // Each man's line of play, by his code.
    std::map<int, int> linha_de;
    for (const auto& [lado, homens] : membro(linha, "jogadores").membros)
        for (const valor_json& h : homens.itens) {
            const std::string& nome = membro(h, "linha").texto;
            const int cod = static_cast<int>(membro(h, "cod").numero);
            linha_de[cod] = nome == "defesa" ? DEFESA : nome == "meio" ? MEIO : nome == "ataque" ? ATAQUE : -1;
        }
    const auto linha_do = [&](int cod) {
        const auto i = linha_de.find(cod);
        return i == linha_de.end() ? -1 : i->second;
    };

    ++l.partidas;
    for (const valor_json& g : membro(linha, "gols").itens) {
        ++l.gols;
        l.gols_primeiro_tempo += membro(g, "tempo").numero == 1;
        const int cod = static_cast<int>(membro(g, "cod").numero);
        ++gols_do_jogador[cod];
        if (const int ln = linha_do(cod); ln >= 0) ++l.gols_por_linha[ln];
    }
    const valor_json* ultimo_chute = nullptr;  // how the last shot ended is told after it
    for (const valor_json& e : eventos->itens) {
        const std::string& tipo = membro(e, "tipo").texto;
        const valor_json* x = e["x"];
        const valor_json* y = e["y"];
        const std::vector<valor_json>& quem = membro(e, "jogadores").itens;
        if (tipo == "chute") {
            ++l.chutes;
            if (!x || !y) throw erro_linha("a shot without its place");
            l.distancias.push_back(std::hypot(GOL_X - x->numero, GOL_Y - y->numero));
            l.na_area += na_area(x->numero, y->numero);
            ultimo_chute = &e;
        } else if (tipo == "gol") {
            // A goal from a shot is placed where the shot was struck; a ball that went in
            // otherwise (a cross, a man running it in) was no shot.
            const valor_json* cx = ultimo_chute ? (*ultimo_chute)["x"] : nullptr;
            const valor_json* cy = ultimo_chute ? (*ultimo_chute)["y"] : nullptr;
            if (x && y && cx && cy && cx->numero == x->numero && cy->numero == y->numero) {
                ++l.no_alvo;
                ++(na_area(x->numero, y->numero) ? l.gols_de_chute_na_area : l.gols_de_chute_fora_da_area);
            }
        } else if (tipo == "defesa") {
            l.no_alvo += quem.size() == 2;  // a shot held: the keeper, then the shooter
        } else if (tipo == "interceptacao") {
            ++l.interceptacoes;
            l.bloqueados += e["bloqueio"] != nullptr;
        } else if (tipo == "desarme") {
            ++l.desarmes;
            const valor_json* lado = e["lado"];
            l.desarmes_do_visitante += lado && lado->texto == "visitante";
            if (!quem.empty())
                if (const int ln = linha_do(static_cast<int>(quem[0].numero)); ln >= 0) ++l.desarmes_por_linha[ln];
        }
    }
    return true;
}

}  // namespace calibrar
