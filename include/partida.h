/* partida.h: the match engine of a football management game, as a C library.
 *
 * Open a league from its folder (the six files under data/config/ and its rules
 * profile), play any two of its clubs headless from a seed, and play a division's
 * seasons; every result is the line the program `partida` prints for the same league,
 * pairing and seed, byte for byte. docs/biblioteca.md tells the whole of it.
 *
 * Threads: a league, once open, is only read. Any number of threads may play matches
 * and seasons over one league at once; close it after the last has returned.
 *
 * Errors are values: each call that can fail returns a partida_codigo and, when given a
 * partida_erro, fills it with the code and a message in English (UTF-8), whole however
 * long. The library never prints, never exits and never throws across this interface.
 *
 * Text is UTF-8. Memory the library hands out is freed with the call named beside it. A
 * name in a struct's fixed field is never cut: each field holds the longest the league's
 * files allow.
 *
 * Structs that grow: every struct a program hands in or the library fills starts with
 * `tamanho`, its size as the program's header declares it. Set one up with the
 * partida_X_iniciar beside it (an inline of this header: it zeroes the struct and sets
 * tamanho to the program's own sizeof), then fill what you give. The library reads of a
 * struct only the fields that lie within its tamanho (the others count as 0, and 0 always
 * means what the release before did) and writes only within it. A later release of the
 * same MAIOR adds fields only at the end of a struct, past its whole size in this one; so
 * a program runs with any later library of its MAIOR, and built again against a later
 * header it has the new fields. A struct whose tamanho cannot hold tamanho itself (0: it
 * was not set up) is refused, PARTIDA_ERRO_ARGUMENTO; an error struct so is not written.
 * partida_ponto, partida_lado, partida_numeros and partida_entrada are parts of the structs
 * that hold them, fixed for the MAIOR: they never grow. */
#ifndef PARTIDA_H
#define PARTIDA_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define PARTIDA_API __attribute__((visibility("default")))
#else
#define PARTIDA_API
#endif

/* The interface's version: a program built against MAIOR.x runs with any library of
 * the same MAIOR and a MENOR at least as high. */
#define PARTIDA_VERSAO_MAIOR 2
#define PARTIDA_VERSAO_MENOR 2
#define PARTIDA_VERSAO_REVISAO 0
#define PARTIDA_VERSAO_NUMERO (PARTIDA_VERSAO_MAIOR * 10000 + PARTIDA_VERSAO_MENOR * 100 + PARTIDA_VERSAO_REVISAO)

/* The library's own version at run time, as "2.2.0", and as PARTIDA_VERSAO_NUMERO. */
PARTIDA_API const char* partida_versao(void);
PARTIDA_API int partida_versao_numero(void);

typedef enum partida_codigo {
    PARTIDA_OK = 0,
    PARTIDA_ERRO_ARGUMENTO = 1,    /* a null pointer, a struct not set up, a club index or formation out of range */
    PARTIDA_ERRO_DADOS = 2,        /* the league's files refused: file, record and field named */
    PARTIDA_ERRO_CLUBE = 3,        /* no club answers to the name, or more than one does */
    PARTIDA_ERRO_ESCALACAO = 4,    /* no side can be fielded, or a squad given is none */
    PARTIDA_ERRO_MEMORIA = 5,      /* out of memory */
    PARTIDA_ERRO_INTERROMPIDO = 6, /* the progress callback asked to stop */
    PARTIDA_ERRO_INTERNO = 7,      /* a fault of the library; the message says what */
    PARTIDA_ERRO_GRAVACAO = 8      /* a recording cannot be written, or read and played: the message says why */
} partida_codigo;

/* Why a call failed. The message is the library's: every call given the error frees the
 * message it held and leaves its own, so one error serves any number of calls; free the
 * last with partida_erro_liberar. Never free it otherwise. */
typedef struct partida_erro {
    size_t tamanho; /* sizeof(partida_erro): partida_erro_iniciar */
    int codigo;     /* a partida_codigo: the call's return */
    char* mensagem; /* why, whole, NUL-terminated (never NULL after a failure); NULL after a call that did its work */
} partida_erro;

static inline void partida_erro_iniciar(partida_erro* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* Frees the error's message (NULL, and an error set up but never used, are fine). */
PARTIDA_API void partida_erro_liberar(partida_erro* erro);

/* ---- The league ---- */

typedef struct partida_liga partida_liga; /* opaque */

/* Reads the league in `pasta` (the folder holding data/config/), as the program reads its
 * working directory. On success *liga is the league, to close with partida_liga_fechar;
 * on failure *liga is NULL. Warnings the program would print (a crest missing...) are
 * kept: partida_liga_avisos. */
PARTIDA_API int partida_liga_abrir(const char* pasta, partida_liga** liga, partida_erro* erro);
PARTIDA_API void partida_liga_fechar(partida_liga* liga);

/* The warnings read with the league, one a line, NUL-terminated; "" for none. Owned by
 * the league. */
PARTIDA_API const char* partida_liga_avisos(const partida_liga* liga);

/* The 16 hex digits naming the league's rules profile, "" without one. Owned by the league. */
PARTIDA_API const char* partida_liga_regras(const partida_liga* liga);

typedef struct partida_clube {
    size_t tamanho; /* sizeof(partida_clube): partida_clube_iniciar */
    int indice;     /* its place in the league, 0..partida_liga_num_clubes-1 */
    int cod;        /* its code in times.txt */
    int divisao;    /* 1 or 2 */
    char abrev[8];  /* its abbreviation */
    char nome[96];  /* its name */
} partida_clube;

static inline void partida_clube_iniciar(partida_clube* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

PARTIDA_API int partida_liga_num_clubes(const partida_liga* liga);
PARTIDA_API int partida_liga_clube(const partida_liga* liga, int indice, partida_clube* clube, partida_erro* erro);

/* The club `pedido` names as a person types it: its code, its abbreviation or its name,
 * accents, case and underscores ignored, or a part of its name that only it holds. */
PARTIDA_API int partida_liga_achar_clube(const partida_liga* liga, const char* pedido, int* indice, partida_erro* erro);

/* A club's player as the league's files hold him: a keeper (goleiros.txt) or an
 * outfielder (jogadores.txt). The ratings a keeper does not have are 0, and so are an
 * outfielder's keeping ones. */
typedef struct partida_jogador {
    size_t tamanho; /* sizeof(partida_jogador): partida_jogador_iniciar */
    int cod;        /* his code in his file */
    int goleiro;    /* 1 for a keeper */
    int posicao;    /* an outfielder's line: 0 defence, 1 midfield, 2 attack; -1 for a keeper */
    int numero;     /* his shirt number in the file */
    char nome[64];  /* his name */
    int velocidade, forca, resistencia, chute, passe, finta, cruzamento, cabeceio, desarme, intercep;
    int defesa, reflexo, saidagol;
    int level, xp;
} partida_jogador;

static inline void partida_jogador_iniciar(partida_jogador* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* A club's players: its keepers first, then its outfielders, each in the order of his
 * file. 0 for a club not in the league. */
PARTIDA_API int partida_liga_num_jogadores(const partida_liga* liga, int clube);
PARTIDA_API int partida_liga_jogador(const partida_liga* liga, int clube, int indice, partida_jogador* jogador,
                                     partida_erro* erro);

/* ---- A match ---- */

/* A side's squad for a match, by the players' codes (partida_jogador.cod), as the day's
 * fixture file lists one: the keeper in goal first, the ten starters in their formation's
 * slots 0..9 (its defenders, then its midfielders, then its forwards: 3-4-3 puts slots 0..2
 * in defence), then the men who travel. Every man must be of the side's club, listed once. */
typedef struct partida_escalacao {
    size_t tamanho;    /* sizeof(partida_escalacao): partida_escalacao_iniciar */
    int num_goleiros;  /* 1..3 */
    int goleiros[3];
    int num_jogadores; /* 10..17 */
    int jogadores[17];
} partida_escalacao;

static inline void partida_escalacao_iniciar(partida_escalacao* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

typedef struct partida_confronto {
    size_t tamanho;          /* sizeof(partida_confronto): partida_confronto_iniciar */
    int mandante, visitante; /* club indices */
    int formacao[2];         /* home's and away's: 0 3-4-3, 1 4-4-2, 2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1 */
    uint32_t semente;        /* the match's seed */
    /* Home's and away's squads; NULL: the club's best eleven for its formation, as
     * `partida --mandante --visitante --formacoes` and `make fixture` pick them. */
    const partida_escalacao* escalacao[2];
} partida_confronto;

static inline void partida_confronto_iniciar(partida_confronto* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* A club's best squad for a formation: what a NULL escalacao plays. A game starts from it
 * to make its own changes. */
PARTIDA_API int partida_liga_escalar(const partida_liga* liga, int clube, int formacao, partida_escalacao* escalacao,
                                     partida_erro* erro);

/* What a side did: the statistics panel and the score. `posse` is its share of the ball in
 * whole percent, the two adding up to 100 as the result line gives them. */
typedef struct partida_lado {
    int gols, posse, chutes, passes_errados, impedimentos, desarmes;
} partida_lado;

/* A starter and his own figures. Slots 0..9 are the outfield slots of his formation, slot
 * 10 the keeper; `defesas` are a keeper's alone. */
typedef struct partida_numeros {
    int cod, goleiro, numero;
    char nome[64];
    int gols, chutes, passes, passes_perdidos, desarmes, impedimentos, defesas;
} partida_numeros;

typedef enum partida_tipo_evento {
    PARTIDA_EVENTO_GOL = 0,           /* jogadores: the scorer */
    PARTIDA_EVENTO_CHUTE_FORA = 1,    /* a shot wide, a goal kick: the shooter */
    PARTIDA_EVENTO_TRAVE = 2,         /* off the post: the shooter */
    PARTIDA_EVENTO_DEFESA = 3,        /* the keeper of `lado` held it: he, then the shooter if a shot */
    PARTIDA_EVENTO_IMPEDIMENTO = 4,   /* the man caught offside */
    PARTIDA_EVENTO_DESARME = 5,       /* the tackler, then the man he took it from */
    PARTIDA_EVENTO_INTERCEPTACAO = 6, /* the man on the ball after it, then the one who lost it */
    PARTIDA_EVENTO_INTERVALO = 7,     /* half time; lado -1 */
    PARTIDA_EVENTO_FIM_DE_JOGO = 8,   /* the final whistle; lado -1 */
    PARTIDA_EVENTO_FORMACAO = 9,      /* lado changed shape on its manager's order: formacao */
    PARTIDA_EVENTO_SUBSTITUICAO = 10, /* lado brought a man on from its bench: he, then the man off */
    PARTIDA_EVENTO_CHUTE = 11         /* a shot or header at goal: the shooter (how it ended follows) */
} partida_tipo_evento;

/* One event of the match, as the result line's "eventos" list it. */
typedef struct partida_evento {
    size_t tamanho;             /* sizeof(partida_evento): partida_evento_iniciar */
    int tipo;                   /* a partida_tipo_evento */
    int tempo, minuto, segundo; /* the half (1, 2) and the match clock */
    int lado;                   /* 0 home, 1 away, -1 the whistles */
    int num_jogadores;          /* 0..2 */
    int jogadores[2];           /* the players' codes, the one who acted first */
    int formacao;               /* PARTIDA_EVENTO_FORMACAO: the new shape (the result line names its ten); else -1 */
    /* Where it happened, for a shot, a goal, a ball wide or off the post (each where the
     * shot was struck), a save, a tackle and a ball cut out: metres on a 105 x 68 pitch as
     * `lado` attacks, x from 0 at its own goal line to 105 at the goal it attacks, y from 0
     * to 68 from the touch line on its left, to a tenth of a metre as the line gives them.
     * tem_lugar 0: the event has no place (x, y 0). */
    int tem_lugar;
    double x, y;
    int de_cabeca; /* PARTIDA_EVENTO_CHUTE: 1 for a header */
    int bloqueio;  /* PARTIDA_EVENTO_INTERCEPTACAO: 1 when the ball cut out was a shot (a block) */
    int rebote;    /* PARTIDA_EVENTO_DEFESA: 1 when the keeper stopped the shot but parried it loose */
} partida_evento;

static inline void partida_evento_iniciar(partida_evento* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* A man who came on from the bench: his side, when (the half and the match clock), the man
 * he replaced, and he with his own figures, from when he came on to the final whistle or to
 * when he went off in his turn (a later one's `sai`). */
typedef struct partida_entrada {
    int lado;
    int tempo, minuto, segundo;
    int sai;                  /* the code of the man he replaced */
    partida_numeros jogador;
} partida_entrada;

typedef struct partida_resultado {
    size_t tamanho;                   /* sizeof(partida_resultado): partida_resultado_iniciar */
    size_t evento_tamanho;            /* sizeof(partida_evento): the step between two of `eventos` */
    partida_lado lado[2];             /* home, away */
    partida_numeros jogadores[2][11]; /* each side's starters: slots 0..9, the keeper at 10 (a man
                                       * who went off: the place the men who replaced him end in),
                                       * with their figures to the end, or to when they went off */
    int terminou;                     /* 1: played to the final whistle; 0: ended before it */
    int num_eventos;
    partida_evento* eventos; /* in order (each its tamanho evento_tamanho); the goals are its PARTIDA_EVENTO_GOL */
    char* json;              /* the result line, as `partida --sem-tela` prints it (no newline) */
    size_t json_tamanho;
    int num_entraram;
    partida_entrada* entraram; /* the men who came on, both sides, in the order they came; NULL for none */
} partida_resultado;

static inline void partida_resultado_iniciar(partida_resultado* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
    x->evento_tamanho = sizeof(partida_evento);
}

/* Plays the match headless, whole. Free the result with partida_resultado_liberar (also
 * safe on a result the call refused: it is emptied first, within its tamanho). */
PARTIDA_API int partida_jogar(const partida_liga* liga, const partida_confronto* confronto,
                              partida_resultado* resultado, partida_erro* erro);
PARTIDA_API void partida_resultado_liberar(partida_resultado* resultado);

/* ---- A match a frame at a time ----
 * For a game that draws the match its own way: open it, step it, read what to draw. A
 * frame is one tick of the game's time, 1/64 s: drawn at 64 frames a second the match
 * runs at the program's own pace. Stepped to its end it is the match partida_jogar plays,
 * to the byte. One thread at a time may use a partida_jogo; many may be open at once. */

typedef struct partida_jogo partida_jogo; /* opaque */

/* A place on the match screen, in its pixels (800 x 700): the goal lines run at x = 10
 * and x = 790, the goal mouths from y 305 to 370, the touch lines near y 95 and 587, the
 * centre spot at (402, 341). In the first half the home side attacks toward growing x. */
typedef struct partida_ponto {
    int x, y;
} partida_ponto;

typedef enum partida_lance {
    PARTIDA_LANCE_CONDUCAO = 0,        /* a man carries the ball */
    PARTIDA_LANCE_PASSE = 1,           /* a ground pass runs */
    PARTIDA_LANCE_BOLA_ALTA = 2,       /* a lofted ball flies */
    PARTIDA_LANCE_DISPUTA = 3,         /* the ball just won or kept in a tackle */
    PARTIDA_LANCE_CHUTE = 4,           /* a shot or a header flies at goal */
    PARTIDA_LANCE_GOL = 5,             /* a goal is celebrated */
    PARTIDA_LANCE_BOLA_DO_GOLEIRO = 6, /* the keeper holds the ball */
    PARTIDA_LANCE_FALTA = 7,           /* a free kick waits (an offside gives one) */
    PARTIDA_LANCE_SAIDA = 8            /* the kick-off sequence */
} partida_lance;

/* What a game draws of one frame. */
typedef struct partida_estado {
    size_t tamanho;                   /* sizeof(partida_estado): partida_estado_iniciar */
    int quadro;                       /* frames played */
    int terminou;                     /* 1 once the match has ended */
    int periodo;                      /* the half: 1 or 2 */
    int minuto, segundo;              /* the match clock */
    int lance;                        /* a partida_lance */
    int com_bola;                     /* the side on the ball: 0 home, 1 away */
    partida_ponto bola;               /* the centre of the ball */
    int bola_raio;                    /* its radius as drawn: 3 on the ground, more as it rises */
    partida_ponto jogador[2][11];     /* each man's centre: outfield slots 0..9, the keeper at 10 */
    partida_lado lado[2];             /* the score and the statistics panels as they stand */
    partida_numeros jogadores[2][11]; /* who they are (the men in those places now), their figures so far */
    int num_eventos;                  /* events so far: partida_jogo_evento */
    char narracao[512];               /* the commentary line, UTF-8; "" for none */
} partida_estado;

static inline void partida_estado_iniciar(partida_estado* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* Sets the match up at its kick-off, as partida_jogar would play it. Close it with
 * partida_jogo_fechar, before its league. */
PARTIDA_API int partida_jogo_abrir(const partida_liga* liga, const partida_confronto* confronto, partida_jogo** jogo,
                                   partida_erro* erro);
/* Plays up to `quadros` frames; *segue (when given) is 1 while the match goes on, 0 once
 * it has ended (the frames after its end are not played). */
PARTIDA_API int partida_jogo_avancar(partida_jogo* jogo, int quadros, int* segue, partida_erro* erro);
PARTIDA_API int partida_jogo_estado(const partida_jogo* jogo, partida_estado* estado, partida_erro* erro);
/* A manager's order to his side during a match. */
typedef enum partida_ordem_tipo {
    PARTIDA_ORDEM_FORMACAO = 1,    /* the side changes shape: its ten take the new formation's slots by their lines */
    PARTIDA_ORDEM_SUBSTITUICAO = 2 /* a man from the side's bench takes the place of one on the pitch */
} partida_ordem_tipo;

typedef struct partida_ordem {
    size_t tamanho; /* sizeof(partida_ordem): partida_ordem_iniciar */
    int tipo;       /* a partida_ordem_tipo */
    int lado;       /* 0 home, 1 away */
    int formacao;   /* PARTIDA_ORDEM_FORMACAO: the new shape, 0..5 as partida_confronto's */
    /* PARTIDA_ORDEM_SUBSTITUICAO: the man off by his place (an outfield slot 0..9 as it stands
     * when the order is played, or 10 the keeper) and the man on by his code: one of the
     * side's squad who has not played, a keeper for the keeper and an outfielder otherwise.
     * Five a side at most; a man who went off never comes back. */
    int sai, entra;
} partida_ordem;

static inline void partida_ordem_iniciar(partida_ordem* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* Gives an order, played at the start of the next frame partida_jogo_avancar plays, before
 * that frame's play; orders given before it are played one a frame, in the order given. An
 * order that cannot be played (no such side, formation, slot or man on the bench, a sixth
 * substitution, a match ended) once the orders given before it are played is refused with
 * PARTIDA_ERRO_ARGUMENTO saying why, and nothing is kept of it. */
PARTIDA_API int partida_jogo_comandar(partida_jogo* jogo, const partida_ordem* ordem, partida_erro* erro);

/* Records the match to `arquivo` from its kick-off, as partida_gravar does, with every order
 * given to it (partida_jogo_comandar) at its frame: `partida --rever ARQUIVO` and partida_rever
 * play it again, orders and all. Call it before the first frame (refused after it, or a second
 * time, with PARTIDA_ERRO_ARGUMENTO). The file takes its name when the result is taken
 * (partida_jogo_resultado), the match left there if it had not ended; a match closed without
 * its result leaves no file. Refused as partida_gravar refuses (PARTIDA_ERRO_ARGUMENTO,
 * PARTIDA_ERRO_GRAVACAO). */
PARTIDA_API int partida_jogo_gravar(partida_jogo* jogo, const char* arquivo, partida_erro* erro);
/* Event `indice` (0..num_eventos-1) of the match so far. */
PARTIDA_API int partida_jogo_evento(const partida_jogo* jogo, int indice, partida_evento* evento, partida_erro* erro);
/* Ends the match where it stands and hands its result over (free it with
 * partida_resultado_liberar): before the final whistle, terminou is 0 and the line says
 * "interrompida". The match plays no further frame after it. */
PARTIDA_API int partida_jogo_resultado(partida_jogo* jogo, partida_resultado* resultado, partida_erro* erro);
PARTIDA_API void partida_jogo_fechar(partida_jogo* jogo);

/* ---- Recordings ----
 * A match on record is its seed, its pairing and every key it asked about: played from the
 * file it is the same match, frame for frame, in the program's window or here. */

/* Plays the match headless as partida_jogar does and records it to `arquivo` (relative to
 * the working directory), which `partida --rever ARQUIVO` then shows in its window. An empty
 * name is refused (PARTIDA_ERRO_ARGUMENTO). A file there already is written over only when it
 * is a recording; the league's own files never, nor is one the league lacks made. The file
 * is written as ARQUIVO.gravando-XXXXXX beside it and takes its name only when whole: a
 * recording that fails (PARTIDA_ERRO_GRAVACAO) leaves nothing and holds nothing. A recording
 * names its sides by club and formation: squads given in memory (escalacao) cannot be
 * recorded. */
PARTIDA_API int partida_gravar(const partida_liga* liga, const partida_confronto* confronto, const char* arquivo,
                               partida_resultado* resultado, partida_erro* erro);

/* Plays the recording in `arquivo` (one the program made with --gravar, or partida_gravar)
 * headless: the result `partida --sem-tela --rever ARQUIVO` prints. It is read as untrusted
 * input and refused (PARTIDA_ERRO_GRAVACAO) when it is no recording, is corrupt, or was
 * made by another version or with other league files than this league's. A recording that
 * stops before full time (the match left with Escape, or its program stopped by force)
 * plays up to there: terminou is 0. */
PARTIDA_API int partida_rever(const partida_liga* liga, const char* arquivo, partida_resultado* resultado,
                              partida_erro* erro);

/* ---- Seasons ---- */

/* Called on the calling thread after each match, in the order played: how many are done
 * of how many. A non-zero return stops the seasons (PARTIDA_ERRO_INTERROMPIDO). */
typedef int (*partida_progresso)(void* dados, long long feitas, long long total);

typedef struct partida_opcoes_temporada {
    size_t tamanho;   /* sizeof(partida_opcoes_temporada): partida_opcoes_temporada_iniciar */
    int divisao;      /* 1 or 2 */
    uint32_t semente; /* the first season's; the next ones follow it */
    int temporadas;   /* at least 1 */
    int fios;         /* matches played at once, each on a thread; at least 1 */
    int projetar;     /* non-zero: the tables and the projection only, no match lines */
} partida_opcoes_temporada;

static inline void partida_opcoes_temporada_iniciar(partida_opcoes_temporada* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
}

/* Plays the seasons as `partida --temporada` does (with `projetar`, `partida --temporadas
 * N`), and hands back what it prints on standard output, one a line: each match's line and
 * each season's table line; with `projetar` each season's table line and the projection's.
 * Free *saida with partida_liberar. (Every line is held until the end: for many seasons
 * of match lines, take them as they come with partida_temporadas_linhas.) */
PARTIDA_API int partida_temporadas(const partida_liga* liga, const partida_opcoes_temporada* opcoes,
                                   partida_progresso progresso, void* dados, char** saida, partida_erro* erro);

/* Called on the calling thread with each line as it is made, in the order the program
 * prints them (`linha` without its newline, NUL-terminated, valid during the call). A
 * non-zero return stops the seasons (PARTIDA_ERRO_INTERROMPIDO). */
typedef int (*partida_saida)(void* dados, const char* linha, size_t tamanho);

/* The same seasons, each line handed to `saida` as it comes (nothing held). When `texto`
 * is given, *texto is then what the program shows a person at the end on standard error:
 * the last season's table, or the projection's; free it with partida_liberar. */
PARTIDA_API int partida_temporadas_linhas(const partida_liga* liga, const partida_opcoes_temporada* opcoes,
                                          partida_saida saida, partida_progresso progresso, void* dados, char** texto,
                                          partida_erro* erro);

/* ---- A season's results as numbers ----
 * The same seasons, each match and each season's table handed over as a struct as well as
 * (or instead of) its line: a game reads the numbers without parsing JSON. */

/* A match of a season, as its line tells it. */
typedef struct partida_disputada {
    size_t tamanho;          /* the destination's disputada_tamanho: partida_destino_temporada_iniciar */
    int temporada;           /* the season's place in the run, from 0 (its seed: the first's + temporada) */
    int indice;              /* the match's place in its season, from 0 */
    int rodada;              /* the round, from 1 */
    int mandante, visitante; /* club indices (partida_liga_clube) */
    partida_lado lado[2];    /* home's and away's goals and statistics panel, as the line gives them */
    uint32_t semente;        /* the match's own seed, the line's "semente" */
} partida_disputada;

/* A club's row of a season's table. */
typedef struct partida_linha_tabela {
    size_t tamanho;  /* the destination's linha_tabela_tamanho */
    int posicao;     /* from 1 */
    int clube;       /* club index (partida_liga_clube) */
    int jogos, vitorias, empates, derrotas, gols_pro, gols_contra, saldo;
    int pontos;      /* three a win, one a draw */
} partida_linha_tabela;

/* A season's final table, as its line tells it. */
typedef struct partida_tabela {
    size_t tamanho;                /* the destination's tabela_tamanho */
    int temporada;                 /* the season's place in the run, from 0 */
    int num_linhas;                /* the division's clubs */
    partida_linha_tabela* linhas;  /* first place first, each linha_tabela_tamanho apart; the library's, valid
                                    * during the call */
    uint32_t semente;              /* the season's seed */
} partida_tabela;

/* Called on the calling thread with each match once played, and with each season's table
 * after its last match, in the order the program prints their lines (a struct after its
 * line). The struct is the library's, valid during the call. A non-zero return stops the
 * seasons (PARTIDA_ERRO_INTERROMPIDO). */
typedef int (*partida_receber_disputada)(void* dados, const partida_disputada* disputada);
typedef int (*partida_receber_tabela)(void* dados, const partida_tabela* tabela);

/* Where a run of seasons goes: any of lines, matches, tables and progress (each NULL for
 * none). partida_destino_temporada_iniciar sets the sizes of the structs the program takes. */
typedef struct partida_destino_temporada {
    size_t tamanho;              /* sizeof(partida_destino_temporada): partida_destino_temporada_iniciar */
    size_t disputada_tamanho;    /* sizeof(partida_disputada) */
    size_t tabela_tamanho;       /* sizeof(partida_tabela) */
    size_t linha_tabela_tamanho; /* sizeof(partida_linha_tabela): the step between a table's rows */
    void* dados;                 /* handed to every callback */
    partida_saida linha;         /* each line, as partida_temporadas_linhas hands them */
    partida_receber_disputada disputada; /* each match, also with `projetar` (which leaves out their lines) */
    partida_receber_tabela tabela;       /* each season's table */
    partida_progresso progresso;
} partida_destino_temporada;

static inline void partida_destino_temporada_iniciar(partida_destino_temporada* x) {
    memset(x, 0, sizeof *x);
    x->tamanho = sizeof *x;
    x->disputada_tamanho = sizeof(partida_disputada);
    x->tabela_tamanho = sizeof(partida_tabela);
    x->linha_tabela_tamanho = sizeof(partida_linha_tabela);
}

/* The seasons, each line, match and table handed to `destino` as it comes (nothing held):
 * the lines are partida_temporadas_linhas's, byte for byte, whatever else is taken. `texto`
 * as there. */
PARTIDA_API int partida_temporadas_receber(const partida_liga* liga, const partida_opcoes_temporada* opcoes,
                                           const partida_destino_temporada* destino, char** texto, partida_erro* erro);

/* Frees memory the library handed out (NULL is fine). */
PARTIDA_API void partida_liberar(void* memoria);

#ifdef __cplusplus
}
#endif

#endif /* PARTIDA_H */
