// The default league: clubs, squads, keepers, grounds, the manager and the day's match.
#include "liga.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "elenco.h"
#include "liga_nomes.h"
#include "sorteio.h"

namespace jogo {

std::string para_latin1(const std::string& utf8) {
    std::string s;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            unsigned char d = static_cast<unsigned char>(utf8[++i]);
            s += static_cast<char>(((c & 0x03) << 6) | (d & 0x3F));
        } else {
            throw std::logic_error("a name outside Latin-1: " + utf8);
        }
    }
    return s;
}

// The reader takes a word of at most so many bytes into each field.
static std::string palavra(const std::string& utf8, size_t maximo) {
    std::string s = para_latin1(utf8);
    if (s.empty() || s.size() > maximo || s.find_first_of(" \t\r\n") != std::string::npos)
        throw std::logic_error("a word that does not fit its field: " + utf8);
    return s;
}

static std::string nome_pessoa(sorteio& r) {
    std::string n = std::string(PRENOMES[r.entre(0, NUM_PRENOMES - 1)]) + "_" +
                    SOBRENOMES[r.entre(0, NUM_SOBRENOMES - 1)];
    return palavra(n, 29);
}

// Ratings lean on the line: forwards are quick and tricky, defenders tackle.
static jogador_gerado novo_jogador(sorteio& r, int cod, int codtime, int linha) {
    jogador_gerado j{};
    j.cod = cod;
    j.nome = nome_pessoa(r);
    j.amarelo = r.entre(0, 4);
    j.vermelho = r.entre(0, 6) == 0 ? 1 : 0;
    j.suspensao = 0;
    j.level = r.entre(1, 5);
    j.xp = r.entre(0, 900);
    j.lesao = 0;
    static const int VEL_MIN[3] = {40, 50, 60}, VEL_MAX[3] = {88, 94, 99};
    j.velocidade = r.entre(VEL_MIN[linha], VEL_MAX[linha]);
    j.peso = r.entre(62, 90);
    j.forca = r.entre(45, 95);
    j.resistencia = r.entre(50, 99);
    j.chute = linha == 2 ? r.entre(60, 99) : r.entre(30, 80);
    j.passe = linha == 1 ? r.entre(60, 99) : r.entre(40, 85);
    j.finta = linha == 0 ? r.entre(30, 70) : r.entre(50, 99);
    j.cruzamento = r.entre(35, 95);
    j.cabeceio = r.entre(35, 95);
    j.desarme = linha == 0 ? r.entre(65, 99) : r.entre(30, 80);
    j.intercep = linha == 0 ? r.entre(60, 99) : r.entre(30, 80);
    j.posicao = linha;
    j.codtime = codtime;
    return j;
}

static goleiro_gerado novo_goleiro(sorteio& r, int cod, int codtime) {
    goleiro_gerado g{};
    g.cod = cod;
    g.nome = nome_pessoa(r);
    g.amarelo = r.entre(0, 2);
    g.vermelho = 0;
    g.suspensao = 0;
    g.level = r.entre(1, 5);
    g.xp = r.entre(0, 900);
    g.lesao = 0;
    g.peso = r.entre(74, 96);
    char altura[16];
    std::snprintf(altura, sizeof altura, "%d.%02d", 1, r.entre(78, 99));
    g.altura = altura;
    g.forca = r.entre(50, 95);
    g.resistencia = r.entre(50, 95);
    g.defesa = r.entre(55, 99);
    g.reflexo = r.entre(55, 99);
    g.saidagol = r.entre(40, 95);
    g.penalti = r.entre(30, 90);
    g.codtime = codtime;
    return g;
}

static int nota(const jogador_gerado& j) { return j.velocidade + j.finta + j.desarme; }

// Shirt numbers: the best of each line of formation 0 wear 2 to 11, the rest 13 up.
static void numerar(std::vector<jogador_gerado>& elenco) {
    static const int PRIMEIRO[3] = {2, 5, 9}, VAGAS[3] = {3, 4, 3};
    int reserva = 13;
    for (int l = 0; l < 3; ++l) {
        std::vector<jogador_gerado*> da_linha;
        for (auto& j : elenco)
            if (j.posicao == l) da_linha.push_back(&j);
        for (size_t a = 0; a < da_linha.size(); ++a)
            for (size_t b = a + 1; b < da_linha.size(); ++b)
                if (nota(*da_linha[b]) > nota(*da_linha[a])) std::swap(da_linha[a], da_linha[b]);
        for (size_t k = 0; k < da_linha.size(); ++k)
            da_linha[k]->numero = static_cast<int>(k) < VAGAS[l] ? PRIMEIRO[l] + static_cast<int>(k) : reserva++;
    }
}

liga_gerada montar_liga() {
    liga_gerada liga;
    sorteio r(20240603);
    for (int k = 0; k < CLUBES; ++k) {
        const clube_modelo& m = CLUBES_MODELO[k];
        clube_gerado c;
        c.cod = k + 1;
        c.nome = palavra(m.nome, 29);
        c.abrev = m.abrev;
        c.joga = 1;
        c.dinheiro = r.entre(5, 250) * 100000;
        c.home = m.home;
        c.escudo = "data/texturas/escudos/" + c.abrev + ".bmp";
        c.miniescudo = "data/texturas/escudos/mini/" + c.abrev + ".bmp";
        c.cor1 = m.cor1;
        c.cor2 = m.cor2;
        c.cor3 = m.cor3;
        c.divisao = k < 20 ? 1 : 2;
        liga.clubes.push_back(c);
    }
    static const int DA_LINHA[JOGADORES_POR_CLUBE] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    for (int k = 0; k < CLUBES; ++k) {
        std::vector<jogador_gerado> elenco;
        for (int i = 0; i < JOGADORES_POR_CLUBE; ++i)
            elenco.push_back(novo_jogador(r, k * JOGADORES_POR_CLUBE + i + 1, k + 1, DA_LINHA[i]));
        numerar(elenco);
        liga.jogadores.insert(liga.jogadores.end(), elenco.begin(), elenco.end());
        // The first choice keeper wears 1 and comes first; his deputies 12 and 23.
        static const int NUMEROS_GOL[GOLEIROS_POR_CLUBE] = {1, 12, 23};
        std::vector<goleiro_gerado> gols;
        for (int i = 0; i < GOLEIROS_POR_CLUBE; ++i) gols.push_back(novo_goleiro(r, 0, k + 1));
        std::stable_sort(gols.begin(), gols.end(), [](const goleiro_gerado& a, const goleiro_gerado& b) {
            return a.defesa + a.reflexo > b.defesa + b.reflexo;
        });
        for (int i = 0; i < GOLEIROS_POR_CLUBE; ++i) {
            gols[i].cod = 721 + k * GOLEIROS_POR_CLUBE + i;
            gols[i].numero = NUMEROS_GOL[i];
            liga.goleiros.push_back(gols[i]);
        }
    }
    for (int e = 0; e < ESTADIOS; ++e) {
        estadio_gerado s;
        s.cod = e + 1;
        s.nome = palavra(ESTADIOS_MODELO[e].nome, 29);
        s.local = palavra(ESTADIOS_MODELO[e].local, 49);
        // The capital's ground is the biggest; the smallest towns hold a few thousand.
        s.capacidade = e == 0 ? 80000 : e % 9 == 4 ? r.entre(30, 60) * 100 : r.entre(80, 720) * 100;
        s.preco_centavos = r.entre(25, 160) * 50;
        liga.estadios.push_back(s);
    }
    liga.tecnico = {1, 72, palavra("Adão_Trindade", 29), 75};
    return liga;
}

std::string texto_times(const liga_gerada& liga) {
    std::ostringstream s;
    for (const clube_gerado& c : liga.clubes)
        s << c.cod << ' ' << c.nome << ' ' << c.abrev << ' ' << c.joga << ' ' << c.dinheiro << ' ' << c.home
          << ' ' << c.miniescudo << ' ' << c.escudo << ' ' << c.cor1 << ' ' << c.cor2 << ' ' << c.cor3 << ' '
          << c.divisao << '\n';
    return s.str();
}

std::string texto_jogadores(const liga_gerada& liga) {
    std::ostringstream s;
    for (const jogador_gerado& j : liga.jogadores)
        s << j.cod << ' ' << j.nome << ' ' << j.amarelo << ' ' << j.vermelho << ' ' << j.suspensao << ' '
          << j.level << ' ' << j.xp << ' ' << j.lesao << ' ' << j.numero << ' ' << j.velocidade << ' ' << j.peso
          << ' ' << j.forca << ' ' << j.resistencia << ' ' << j.chute << ' ' << j.passe << ' ' << j.finta << ' '
          << j.cruzamento << ' ' << j.cabeceio << ' ' << j.desarme << ' ' << j.intercep << ' ' << j.posicao
          << ' ' << j.codtime << '\n';
    return s.str();
}

std::string texto_goleiros(const liga_gerada& liga) {
    std::ostringstream s;
    for (const goleiro_gerado& g : liga.goleiros)
        s << g.cod << ' ' << g.nome << ' ' << g.amarelo << ' ' << g.vermelho << ' ' << g.suspensao << ' '
          << g.level << ' ' << g.xp << ' ' << g.lesao << ' ' << g.numero << ' ' << g.peso << ' ' << g.altura
          << ' ' << g.forca << ' ' << g.resistencia << ' ' << g.defesa << ' ' << g.reflexo << ' ' << g.saidagol
          << ' ' << g.penalti << ' ' << g.codtime << '\n';
    return s.str();
}

std::string texto_estadios(const liga_gerada& liga) {
    std::ostringstream s;
    for (const estadio_gerado& e : liga.estadios)
        s << e.cod << ' ' << e.nome << ' ' << e.local << ' ' << e.capacidade << ' ' << e.preco_centavos / 100
          << '.' << (e.preco_centavos % 100) / 10 << e.preco_centavos % 10 << '\n';
    return s.str();
}

std::string texto_player(const liga_gerada& liga) {
    const tecnico_gerado& t = liga.tecnico;
    std::ostringstream s;
    s << t.codtime << ' ' << t.habilidade << ' ' << t.nome << ' ' << t.apoiotorcida << '\n';
    return s.str();
}

std::string texto_lista_padrao(const liga_gerada& liga) {
    std::vector<atleta> linha, gols;
    for (const jogador_gerado& j : liga.jogadores) linha.push_back({j.cod, j.codtime, j.posicao, nota(j)});
    for (const goleiro_gerado& g : liga.goleiros) gols.push_back({g.cod, g.codtime, 0, g.defesa + g.reflexo});
    const int home = 0, away = 1;
    return texto_lista(home, away, escalar(liga.clubes[home].cod, linha, gols),
                       escalar(liga.clubes[away].cod, linha, gols));
}

}  // namespace jogo
