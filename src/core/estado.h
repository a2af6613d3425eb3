// The match state: every variable that more than one step of the frame reads or writes.
//
// One thread reads and writes it all: the timers that advance its counters are fired
// from the frame's clock readings (core/agenda.h), never from another thread.
#pragma once

#include "core/sorteio.h"
#include "registros_da_liga.h"

namespace jogo {

// The match's random source, seeded from the match's seed before its crowd is drawn.
extern gerador_pcg32 sorteio;

// Clock and period
extern int comeco;  // ms since this half's kick-off sequence began
extern int seg, min;
extern int temp_seg, temp_min;  // clock saved over a pause or a replay playback
extern int periodo;             // the half being played: 1 or 2 (its name is drawn)

// Millisecond cooldowns, each restarted at 0 by the event it times
extern int roubada, tiro_meta, falta, cabecada, traveou, tempo_gol;

// State of play and possession
extern int time_bola;  // 0 home, 1 away
extern int jogador_bola;
extern int lancamento;  // the state of play: one of the LANCE_ values below

// The states of play. The prefix keeps them together and apart from the counters
// (`falta`) and the goals' geometry (GOL_DIREITO); 5 is none of them.
constexpr int LANCE_PASSE_RASTEIRO = -1;  // a ground pass runs to its receiver
constexpr int LANCE_CONDUCAO = 0;         // the player on the ball carries it
constexpr int LANCE_CRUZAMENTO = 1;       // a lofted pass (a cross or any long ball) flies
constexpr int LANCE_DISPUTA = 2;          // the ball just won or kept in a tackle duel
constexpr int LANCE_GOL = 3;              // a goal is celebrated; the kick-off waits
constexpr int LANCE_CHUTE = 4;            // a shot or a header flies at goal
constexpr int LANCE_BOLA_DO_GOLEIRO = 6;  // the keeper holds a goal kick or a catch
constexpr int LANCE_FALTA = 7;            // a free kick; only an offside gives one
constexpr int LANCE_SAIDA = 8;            // the kick-off sequence

// Ball
extern float x1, y1, x2, y2, orix, oriy;
extern float velocidade, altura, largura;
extern bool lanca;
extern int primeiravez;
extern float pos1, pos2;

// Match set-up, written once by the data reader
extern int publico;
extern float renda;

// Each starter's own figures, for the result line (the screen shows only the sides'):
// outfield slots 0..9, and the keeper at GOLEIRO_NOS_NUMEROS. A side's figures are the
// sums of its players': goals the score, shots its shots, balls lost its misplaced
// passes, tackles, offsides.
constexpr int GOLEIRO_NOS_NUMEROS = 10;
struct numeros_jogador {
    int gols, chutes, passes, passes_perdidos, desarmes, impedimentos, defesas;
};

// One side of the match.
struct lado_da_partida {
    // Set-up, written by the data reader. The squad holds copies of the league's records:
    // the match moves these, never the league tables.
    int clube;                            // its row in `equipe`
    int formacao;                         // its row in the formation table, in both halves
    int num_jogadores, num_goleiros;      // how many of each its squad lists
    jogadores jogador[MAX_ELENCO_LINHA];  // outfielders: the starters in slots 0..9, then the bench
    goleiros goleiro[MAX_ELENCO_GOL];     // keepers: the one in goal first

    // Off-ball movement: where each outfielder (slots 0..9) and the keeper walk to, x and
    // y. A flag at 1 has him draw a new target on his next step.
    int alvo[10][2];
    int novo_alvo[10];
    int alvo_goleiro[2];
    int novo_alvo_goleiro;
    int novo_alvo_festa[10];  // after a goal: his spot in the celebration, drawn once
    int tamanho[10];          // px each outfielder is drawn wide and high: 55 while he heads the ball

    // Score and statistics
    int gols;
    int chutes;
    int passes_errados;  // its loose balls the other side cut out, passes or not
    int impedimentos;
    int desarmes;
    int posse;  // half-second samples of play with the ball: its share is of both sides' samples
    numeros_jogador numeros[11];  // each starter's, the keeper at GOLEIRO_NOS_NUMEROS
};
// Indexed by side: 0 home, 1 away.
extern lado_da_partida lados[2];

// Who played the last pass of the side on the ball (a slot, or GOLEIRO_NOS_NUMEROS for
// its keeper): a pass cut out is lost by him, not by the man it was meant for.
extern int ultimo_passador;

// Events for the commentary, the sounds and the replay
extern bool golaco;
extern bool defendido, impedimento, cabeceio;
extern int narra_drible;
// The ball in flight was played by the man it runs to: with nobody ahead, a forward may
// play it on to himself. He carries it on; it is no pass to count, hear or tell.
extern bool bola_para_si;
extern char jogadoranterior[80], jogadorchute[80];
extern bool som_rede, som_gol, som_golfora, som_trave, som_passe, som_chute, som_falta, toca_inicio;
extern bool caixa_intervalo;  // half time: the frame shows its box
extern int travacomeco;
extern int volume;

// Replay, fast mode, frame timing
extern bool fazreplay, tirareplay;
extern int contareplay, variareplay, variadenovo;
extern bool acelerado;
extern int variacao, variacao2;
extern int fps, mostrafps;
// Ticks of the frame-rate counter since play last stood still for a pause or a replay:
// from 2 on, mostrafps counts a whole second of play.
extern int segundos_em_jogo;

// Every variable back to its value at start-up. The program starts there by itself;
// tests call it to play several matches in one process.
void estado_inicial();

// Direction of play: in the first half the home side attacks toward growing x.
bool primeiro_tempo();

}  // namespace jogo
