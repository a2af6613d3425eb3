// League record types shared by the data reader, the simulation and the drawing.
#pragma once

namespace jogo {

constexpr int MAX_ELENCO_LINHA = 17;  // outfield players a squad may list
constexpr int MAX_ELENCO_GOL = 3;     // keepers a squad may list

// Text buffers hold a terminated string, so a field of N characters takes N - 1.
struct jogadores {
    int cod;
    char nome[30];
    int amarelo, vermelho, suspensao, lesao, level, xp;
    int salario, preco;
    int numero, velocidade, peso, forca, resistencia;
    int chute, passe, finta, cruzamento, cabeceio, desarme, intercep;
    int posicao;  // playing line: 0 defence, 1 midfield, 2 attack
    int codtime;
    float overall;
    float x, y;
};

struct goleiros {
    int cod;
    char nome[30];
    int amarelo, vermelho, suspensao, lesao, level, xp;
    int salario, preco;
    int numero, peso;
    char altura[10];  // the manager game stores the height as a word
    int forca, resistencia, defesa, reflexo, saidagol, penalti;
    int codtime;
    float overall;
    float x, y;
};

struct times {
    int cod;
    char nome[30];
    char abrev[4];
    char cor1[40], cor2[40], cor3[40];
    int numjogadores, joga, gkl, zag, mei, ata, dinheiro;
    int home;  // index of the home ground in the stadium table
    int divisao;
    char miniescudo[100];
    char escudo[100];
    int cora1[3], cora2[3], cora3[3];
};

struct estadios {
    int cod;
    char nome[30];
    char local[50];
    int capacidade;
    float preco;
};

struct players {
    char nome[30];
    int codtime, habilidade, apoiotorcida, sorteia, rodada;
};

// A row of the manager game's league table; the match never builds one.
struct ligas {
    int codtime, pontos, vitorias, empates, derrotas, golspro, golscontra, saldo;
};

}  // namespace jogo
