// The default league in memory and its six files in the reader's token grammar.
#pragma once

#include <string>
#include <vector>

namespace jogo {

constexpr int CLUBES = 40;
constexpr int JOGADORES_POR_CLUBE = 20;  // 7 defenders, 7 midfielders, 6 forwards
constexpr int GOLEIROS_POR_CLUBE = 3;
constexpr int ESTADIOS = 38;

// Text fields hold Latin-1 bytes, blanks written as underscores, as the files carry them.
struct clube_gerado {
    int cod;
    std::string nome, abrev;
    int joga, dinheiro, home;
    std::string miniescudo, escudo, cor1, cor2, cor3;
    int divisao;
};

struct jogador_gerado {
    int cod;
    std::string nome;
    int amarelo, vermelho, suspensao, level, xp, lesao, numero, velocidade, peso, forca, resistencia;
    int chute, passe, finta, cruzamento, cabeceio, desarme, intercep, posicao, codtime;
};

struct goleiro_gerado {
    int cod;
    std::string nome;
    int amarelo, vermelho, suspensao, level, xp, lesao, numero, peso;
    std::string altura;
    int forca, resistencia, defesa, reflexo, saidagol, penalti, codtime;
};

struct estadio_gerado {
    int cod;
    std::string nome, local;
    int capacidade;
    int preco_centavos;  // written with two decimals
};

struct tecnico_gerado {
    int codtime, habilidade;
    std::string nome;
    int apoiotorcida;
};

struct liga_gerada {
    std::vector<clube_gerado> clubes;
    std::vector<jogador_gerado> jogadores;  // record p is code p + 1
    std::vector<goleiro_gerado> goleiros;   // record p is code p + 721
    std::vector<estadio_gerado> estadios;
    tecnico_gerado tecnico;
};

// Always the same league: every draw comes from fixed seeds.
liga_gerada montar_liga();

std::string texto_times(const liga_gerada& liga);
std::string texto_jogadores(const liga_gerada& liga);
std::string texto_goleiros(const liga_gerada& liga);
std::string texto_estadios(const liga_gerada& liga);
std::string texto_player(const liga_gerada& liga);
// The day's match of the default tree: the first two clubs.
std::string texto_lista_padrao(const liga_gerada& liga);

// The source files are UTF-8; the league files are Latin-1.
std::string para_latin1(const std::string& utf8);

}  // namespace jogo
