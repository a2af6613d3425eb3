// One match: everything it changes from the kick-off to the final whistle, as one
// value. Any number may live side by side: each rule is a function of the match it
// plays (and of the league its sides were picked from, read-only).
//
// A match knows nothing of screens, keys or clocks: it moves a tick at a time when its
// engine is asked to (jogar_tique), and its time is the count of those ticks.
#pragma once

#include <vector>

#include "core/sorteio.h"
#include "core/tempo.h"
#include "core/tipos_de_evento.h"
#include "registros_da_liga.h"

namespace jogo {

struct liga;

// The states of play, numbered as they always were (5 is none of them).
enum class lance : int {
    passe_rasteiro = -1,  // a ground pass runs to its receiver
    conducao = 0,         // the player on the ball carries it
    cruzamento = 1,       // a lofted pass (a cross or any long ball) flies
    disputa = 2,          // the ball just won or kept in a tackle duel
    gol = 3,              // a goal is celebrated; the kick-off waits
    chute = 4,            // a shot or a header flies at goal
    bola_do_goleiro = 6,  // the keeper holds a goal kick or a catch
    falta = 7,            // a free kick; only an offside gives one
    saida = 8,            // the kick-off sequence
};

// Each starter's own figures, for the result line (the screen shows only the sides'):
// outfield slots 0..9, and the keeper at GOLEIRO_NOS_NUMEROS. A side's figures are the
// sums of its players': goals the score, shots its shots, balls lost its misplaced
// passes, tackles, offsides. Both are counted from the match's events, as they are told
// (contar, core/contagem.h), and nowhere else.
constexpr int GOLEIRO_NOS_NUMEROS = 10;
struct numeros_jogador {
    int gols, chutes, passes, passes_perdidos, desarmes, impedimentos, defesas;
};

// What a side did: its score, its statistics panel's figures and the sheet's.
struct figuras_lado {
    int gols;
    int chutes, cabeceios;      // shots at goal, headers among them
    int passes, cruzamentos;    // balls played to a team-mate along the ground, and in the air
    int duelos, desarmes;       // duels fought for the other side's ball, and those won
    int interceptacoes;         // the other side's loose balls it cut out
    int passes_errados;         // its loose balls the other side cut out, passes or not (the panel's)
    int passes_cortados;        // ... those of them that were passes
    int impedimentos;
    int traves, chutes_fora;    // its shots off the post, and wide for a goal kick
    int defesas;                // its keeper's catches
};

// The modern rule: a side brings on at most five men in a match.
constexpr int MAX_SUBSTITUICOES = 5;

// A man who went off, for one from the bench. He cannot come back; what he did while
// he played stays with him, and the man who came on starts from nothing.
struct substituicao_feita {
    int saiu, entrou;         // their codes
    bool goleiro;             // a keeper for a keeper
    numeros_jogador numeros;  // the man off's figures
    float folego;             // what the man off had left to run on
    int periodo, min, seg;    // the match clock when it was made
    int tique;                // ... and its tick: of two made in one second, which came first
};

// One side of the match.
struct lado_da_partida {
    // Set-up, written by the data reader. The squad holds copies of the league's records:
    // the match moves these, never the league tables.
    int clube;  // its row in the league's `equipe`
    // Its club as it plays this match: the league's record, with its shirt colours
    // settled against the other side's (the league itself is never changed).
    times equipe;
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
    // What each outfielder has left to run on, 1 fresh: it falls over the match under the
    // rules profile's `resistencia` weight, and stays 1 without it.
    float folego[10];

    // Score and statistics
    figuras_lado figuras;
    int posse;                    // half-second samples of play with the ball: its share is of both sides' samples
    numeros_jogador numeros[11];  // each starter's, the keeper at GOLEIRO_NOS_NUMEROS

    // Its substitutions, in the order made. A man who came on holds the slot of the man
    // he replaced; the man off goes to the bench's place the man on left.
    substituicao_feita substituicoes[MAX_SUBSTITUICOES];
    int num_substituicoes;
};

// What the rules did, told as it happens: counted into the figures as it is told (ocorreu),
// and the sounds, the boxes and the match sheet are fed from the frame's list. Slots are the
// side's (GOLEIRO_NOS_NUMEROS for its keeper).
//
// What each kind tells (kinds: core/tipos_de_evento.h):
//   chute          `slot` of `lado` shot or headed (`de_cabeca`) at goal
//   gol            `slot` of `lado` scored
//   defesa         the keeper of `lado` caught the ball; `outro` shot it, when it was a shot
//   impedimento    `slot` of `lado` was caught offside
//   desarme        `slot` of `lado` won the ball from the other side's `outro`
//   interceptacao  `slot` of `lado` cut out a ball the other side's `outro` lost (`de_passe`: a pass)
//   trave          the shot of `slot` of `lado` came off the post
//   chute_fora     the shot of `slot` of `lado` went wide: a goal kick
//   passe          `slot` of `lado` played the ball to a team-mate `outro` along the ground
//   cruzamento     ... or in the air
//   disputa        `slot` of `lado` fought the other side's carrier `outro` for the ball
//   reinicio       play restarts after a goal: the conceding side kicks off (`lado` scored)
//   formacao       side `lado` changed to formation `outro` on its manager's order
//   substituicao   at `slot` of `lado` the man of code `outro` came on for the one of code `saiu`
//   intervalo      the first half's whistle
//   fim_de_jogo    the final whistle
struct ocorrido {
    using tipo = tipo_evento;
    tipo o_que;
    int lado;  // -1 for the whistles
    int slot = -1;
    int outro = -1;
    bool de_cabeca = false;
    bool de_passe = false;
    bool de_chute = false;              // the ball a keeper caught, or a man cut out, was a shot
    bool rebote = false;                // a shot the keeper stopped but parried, loose
    // Where it happened: the corner of the ball's cell on the pitch, as the ball stood
    // when it was told, or, for a shot's end (goal, wide, post), where the shot was struck.
    float lugar_x = 0, lugar_y = 0;
    bool tem_lugar = false;  // set by ocorreu for every event told in play
    int saiu = 0;                       // a substitution's man off, by his code
    int periodo = 0, min = 0, seg = 0;  // the match clock as it happened
};

// The ball.
struct bola_em_jogo {
    float x = 0, y = 0;                // its 50 x 50 cell's corner, where it is drawn
    float alvo_x = 0, alvo_y = 0;      // where it is going
    float origem_x = 0, origem_y = 0;  // where the ball in flight was played from
    float velocidade = 0;              // a pass's pace: its step is divided by it
    float altura = 0, largura = 0;     // drawn size: a lofted ball grows as it rises
    int novo_drible = 0;               // 1: the carrier draws a new dribble target
    float drible_x = 0, drible_y = 0;  // the carrier's dribble target
};

struct partida {
    // The league its sides were picked from: not the match's, and it outlives it.
    const jogo::liga* liga = nullptr;

    // Its random source, seeded from the match's seed before its crowd is drawn.
    gerador_pcg32 sorteio;

    // The game's time: the ticks that have passed since the kick-off, each after its
    // play (passar_o_tempo). The first tick is played at 0 ms.
    int tique = 0;

    // Clock and period
    cronometro comeco;  // since this half's kick-off sequence began
    int seg = 0, min = 0;
    int periodo = 0;  // the half being played: 1 or 2 (its name is drawn)

    // Cooldowns, each restarted by the event it times
    cronometro roubada, tiro_meta, falta, cabecada, traveou, tempo_gol;

    // State of play and possession
    int time_bola = 0;  // 0 home, 1 away
    int jogador_bola = 0;
    lance lancamento = lance::conducao;  // the state of play
    bool lanca = false;  // a lofted ball is called for: the next pass is played long
    // The lofted ball in flight is a cross, played from a wide area by the goal line. With
    // the rules profile's `cruzamento` weight a long ball from anywhere else is a long
    // pass; without it every lofted ball is called a cross, as it always was.
    bool cruzado = false;
    bool chute_vencido = false;  // the shot in flight has beaten the keeper who touched it
    bool chute_de_cabeca = false;  // the shot in flight is a header
    float chute_x = 0, chute_y = 0;  // where the last shot was struck (the ball's corner)
    bool espalmada = false;  // the ball rolling loose was parried by a keeper: he cannot catch it
    int segundo_cansado = -1;      // the match second the players last tired in

    bola_em_jogo bola;

    // The two sides, by index: 0 home, 1 away.
    lado_da_partida lados[2] = {};

    // Match set-up, written once by the data reader
    int publico = 0;
    float renda = 0;

    // Who played the last pass of the side on the ball (a slot, or GOLEIRO_NOS_NUMEROS for
    // its keeper): a pass cut out is lost by him, not by the man it was meant for.
    int ultimo_passador = 0;
    // The last pass between two outfielders: side `lado`'s `de` to `para` (-1: none yet). The
    // man on the ball who got it so knows whom he would be giving it straight back to.
    struct passe_entre {
        int lado = -1, de = -1, para = -1;
    } ultimo_passe;

    // What the rules remember of the last events, which the commentary tells too
    bool golaco = false;
    bool defendido = false, impedimento = false;
    int narra_drible = 0;
    // The ball in flight was played by the man it runs to: with nobody ahead, a forward may
    // play it on to himself. He carries it on; it is no pass to count, hear or tell.
    bool bola_para_si = false;
    char jogadoranterior[80] = {}, jogadorchute[80] = {};

    // What the rules did in the tick being played, in the order they did it: emptied
    // as each tick starts.
    std::vector<ocorrido> ocorridos;

    // Where each side's forwards stand offside, as the referee judged it this tick: bit
    // i for outfield slot i. He looks in every tick, watched or not; the screen flags what
    // he sees.
    unsigned impedidos[2] = {0, 0};

    // The final whistle has been blown: the match was played to its end.
    bool apito_final = false;

    // At its start-up values (estado_inicial).
    partida();
};

// Every value back to its start-up value but the league and the random source's seed,
// which the match is set up with.
void estado_inicial(partida& pt);

// A rule tells what it did: stamped with the match clock, appended to the frame's list and
// counted into the figures (contar).
void ocorreu(partida& pt, ocorrido o);
void ocorreu(partida& pt, ocorrido::tipo o_que, int lado, int slot = -1, int outro = -1);

// Direction of play: in the first half the home side attacks toward growing x.
inline bool primeiro_tempo(const partida& pt) { return pt.periodo == 1; }

// The game's milliseconds now: those of the ticks that have passed.
inline int ms_de_jogo(const partida& pt) { return ms_do_tique(pt.tique); }
// How many milliseconds a cooldown has counted.
inline int ms_desde(const partida& pt, cronometro c) { return ms_de_jogo(pt) - c.desde_ms; }
// Restarts a cooldown now, or as if `ja_passados` ms had passed since.
inline void reiniciar(partida& pt, cronometro& c, int ja_passados = 0) { c.desde_ms = ms_de_jogo(pt) - ja_passados; }

// The header now being played: a header flies at goal, within the moment its player
// rises to it (350 ms). The screen draws him larger, and the commentary tells it.
inline bool em_cabeceio(const partida& pt) {
    return pt.lancamento == lance::chute && pt.chute_de_cabeca && ms_desde(pt, pt.cabecada) <= 350;
}

// Whether an event of this kind was told in the tick just played.
bool ocorreu_neste_tique(const partida& pt, ocorrido::tipo o_que);

}  // namespace jogo
