// The default league: clubs, squads, keepers, grounds, the manager and the day's match.
#include "liga.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "data/latin1.h"
#include "elenco.h"
#include "escrita.h"
#include "liga_nomes.h"
#include "sorteio.h"

namespace gerador {

using jogo::estadios;
using jogo::goleiros;
using jogo::jogadores;
using jogo::times;

namespace {

// A word of the league files from the UTF-8 of the sources: Latin-1, no blank, and
// short enough for its field.
template <std::size_t N>
void palavra(char (&destino)[N], const std::string& utf8) {
    std::string s, fora;
    if (!jogo::utf8_para_latin1(utf8, s, fora)) throw std::logic_error("a name outside Latin-1: " + utf8);
    if (s.empty() || s.size() + 1 > N || s.find_first_of(" \t\r\n") != std::string::npos)
        throw std::logic_error("a word that does not fit its field: " + utf8);
    std::copy(s.c_str(), s.c_str() + s.size() + 1, destino);
}

template <std::size_t N>
void nome_pessoa(char (&destino)[N], sorteio& r) {
    // Two draws in one expression would come in the order the compiler chooses (GCC drew
    // the surname first, clang the first name): each in a statement of its own, in the
    // order the default league was made with.
    const int sobrenome = r.entre(0, NUM_SOBRENOMES - 1);
    const int prenome = r.entre(0, NUM_PRENOMES - 1);
    const std::string n = std::string(PRENOMES[prenome]) + "_" + SOBRENOMES[sobrenome];
    palavra(destino, n);
}

// A skill rating of a player of a club of level `nivel`: drawn about the line's own
// centre, moved by the club's level, kept within 1..99. One draw, as before levels were
// given, so every name of the league stays where it was.
int nota(sorteio& r, int centro, int nivel) {
    constexpr int ESPALHA = 12;  // players of one club differ by up to this either way
    return std::clamp(centro + nivel + r.entre(-ESPALHA, ESPALHA), 1, 99);
}

// Ratings lean on the line: forwards are quick and tricky, defenders tackle. The match
// reads speed on the ball, tackling and feint; the other ratings are the management
// game's. Build (weight, strength, stamina) does not follow the club's level.
jogadores novo_jogador(sorteio& r, int cod, int codtime, int linha, int nivel) {
    jogadores j{};
    j.cod = cod;
    nome_pessoa(j.nome, r);
    j.amarelo = r.entre(0, 4);
    j.vermelho = r.entre(0, 6) == 0 ? 1 : 0;
    j.suspensao = 0;
    j.level = r.entre(1, 5);
    j.xp = r.entre(0, 900);
    j.lesao = 0;
    static const int VELOCIDADE[3] = {62, 70, 78};
    j.velocidade = nota(r, VELOCIDADE[linha], nivel);
    j.peso = r.entre(62, 90);
    j.forca = r.entre(45, 95);
    j.resistencia = r.entre(50, 99);
    j.chute = nota(r, linha == 2 ? 78 : 55, nivel);
    j.passe = nota(r, linha == 1 ? 78 : 62, nivel);
    j.finta = nota(r, linha == 0 ? 50 : 72, nivel);
    j.cruzamento = nota(r, 65, nivel);
    j.cabeceio = nota(r, 65, nivel);
    j.desarme = nota(r, linha == 0 ? 80 : 55, nivel);
    j.intercep = nota(r, linha == 0 ? 78 : 55, nivel);
    j.posicao = linha;
    j.codtime = codtime;
    return j;
}

goleiros novo_goleiro(sorteio& r, int cod, int codtime, int nivel) {
    goleiros g{};
    g.cod = cod;
    nome_pessoa(g.nome, r);
    g.amarelo = r.entre(0, 2);
    g.vermelho = 0;
    g.suspensao = 0;
    g.level = r.entre(1, 5);
    g.xp = r.entre(0, 900);
    g.lesao = 0;
    g.peso = r.entre(74, 96);
    std::snprintf(g.altura, sizeof g.altura, "%d.%02d", 1, r.entre(78, 99));
    g.forca = r.entre(50, 95);
    g.resistencia = r.entre(50, 95);
    g.defesa = nota(r, 77, nivel);
    g.reflexo = nota(r, 77, nivel);
    g.saidagol = nota(r, 68, nivel);
    g.penalti = nota(r, 60, nivel);
    g.codtime = codtime;
    return g;
}

times novo_clube(sorteio& r, int k) {
    const clube_modelo& m = CLUBES_MODELO[k];
    times c{};
    c.cod = k + 1;
    palavra(c.nome, m.nome);
    palavra(c.abrev, m.abrev);
    c.joga = 1;
    c.dinheiro = r.entre(5, 250) * 100000;
    c.home = m.home;
    palavra(c.escudo, std::string("data/texturas/escudos/") + m.abrev + ".bmp");
    palavra(c.miniescudo, std::string("data/texturas/escudos/mini/") + m.abrev + ".bmp");
    palavra(c.cor1, m.cor1);
    palavra(c.cor2, m.cor2);
    palavra(c.cor3, m.cor3);
    c.divisao = k < 20 ? 1 : 2;
    return c;
}

// The first choice keeper wears 1 and comes first; his deputies 12 and 23.
void goleiros_do_clube(sorteio& r, int k, std::vector<goleiros>& liga) {
    static const int NUMEROS_GOL[GOLEIROS_POR_CLUBE] = {1, 12, 23};
    std::vector<goleiros> gols;
    for (int i = 0; i < GOLEIROS_POR_CLUBE; ++i) gols.push_back(novo_goleiro(r, 0, k + 1, CLUBES_MODELO[k].nivel));
    std::stable_sort(gols.begin(), gols.end(), [](const goleiros& a, const goleiros& b) {
        return atleta_de(a).nota > atleta_de(b).nota;
    });
    for (int i = 0; i < GOLEIROS_POR_CLUBE; ++i) {
        gols[i].cod = jogo::PRIMEIRO_COD_GOLEIRO + k * GOLEIROS_POR_CLUBE + i;
        gols[i].numero = NUMEROS_GOL[i];
        liga.push_back(gols[i]);
    }
}

estadios novo_estadio(sorteio& r, int e) {
    estadios s{};
    s.cod = e + 1;
    palavra(s.nome, ESTADIOS_MODELO[e].nome);
    palavra(s.local, ESTADIOS_MODELO[e].local);
    // The capital's ground is the biggest; the smallest towns hold a few thousand.
    s.capacidade = e == 0 ? 80000 : e % 9 == 4 ? r.entre(30, 60) * 100 : r.entre(80, 720) * 100;
    s.preco = static_cast<float>(r.entre(25, 160) * 50) / 100;  // whole and half units: exact in a float
    return s;
}

}  // namespace

liga_gerada montar_liga() {
    liga_gerada liga;
    sorteio r(20240603);
    for (int k = 0; k < jogo::MAX_TIMES; ++k) liga.clubes.push_back(novo_clube(r, k));
    static const int DA_LINHA[JOGADORES_POR_CLUBE] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    for (int k = 0; k < jogo::MAX_TIMES; ++k) {
        std::vector<jogadores> elenco;
        for (int i = 0; i < JOGADORES_POR_CLUBE; ++i)
            elenco.push_back(
                novo_jogador(r, k * JOGADORES_POR_CLUBE + i + 1, k + 1, DA_LINHA[i], CLUBES_MODELO[k].nivel));
        numerar(elenco);
        liga.jogadores.insert(liga.jogadores.end(), elenco.begin(), elenco.end());
        goleiros_do_clube(r, k, liga.goleiros);
    }
    for (int e = 0; e < jogo::MAX_ESTADIOS; ++e) liga.estadios.push_back(novo_estadio(r, e));
    liga.tecnico = jogo::players{};
    liga.tecnico.codtime = 1;
    liga.tecnico.habilidade = 72;
    palavra(liga.tecnico.nome, "Adão_Trindade");
    liga.tecnico.apoiotorcida = 75;
    return liga;
}

std::string texto_times(const liga_gerada& liga) { return texto_tabela(liga.clubes); }
std::string texto_jogadores(const liga_gerada& liga) { return texto_tabela(liga.jogadores); }
std::string texto_goleiros(const liga_gerada& liga) { return texto_tabela(liga.goleiros); }
std::string texto_estadios(const liga_gerada& liga) { return texto_tabela(liga.estadios); }
std::string texto_player(const liga_gerada& liga) { return texto_registro(liga.tecnico); }

std::string texto_lista_padrao(const liga_gerada& liga) {
    std::vector<atleta> linha, gols;
    for (const jogadores& j : liga.jogadores) linha.push_back(atleta_de(j));
    for (const goleiros& g : liga.goleiros) gols.push_back(atleta_de(g));
    const int home = 0, away = 1;
    return texto_partida(dia_de_jogo(home, away, escalar(liga.clubes[home].cod, linha, gols),
                                     escalar(liga.clubes[away].cod, linha, gols)));
}

std::string texto_regras() {
    return "# The rules profile of the default league: the ratings the six files carry beyond\n"
           "# speed, tackling and feint play by these weights (docs/liga.md). `make calibrar`\n"
           "# chose them against a real top division (docs/calibracao.md). Delete the file to\n"
           "# play the rules without a profile.\n"
           "mando       5\n"
           "chute       0.1\n"
           "goleiro     0.15\n"
           "potencia    0.2\n"
           "posse       1\n"
           "passe       0.4\n"
           "intercep    0.2\n"
           "cabeceio    0.3\n"
           "cruzamento  0.3\n"
           "resistencia 0.5\n"
           "forca       0.5\n"
           "ocasiao     1\n"
           "pressao     0.3\n";
}

}  // namespace gerador
