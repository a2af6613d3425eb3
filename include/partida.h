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
 * partida_erro, fills it with the code and a message in English (UTF-8). The library
 * never prints, never exits and never throws across this interface.
 *
 * Text is UTF-8. Memory the library hands out is freed with the call named beside it. */
#ifndef PARTIDA_H
#define PARTIDA_H

#include <stddef.h>
#include <stdint.h>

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
#define PARTIDA_VERSAO_MAIOR 1
#define PARTIDA_VERSAO_MENOR 0
#define PARTIDA_VERSAO_REVISAO 0
#define PARTIDA_VERSAO_NUMERO (PARTIDA_VERSAO_MAIOR * 10000 + PARTIDA_VERSAO_MENOR * 100 + PARTIDA_VERSAO_REVISAO)

/* The library's own version at run time, as "1.0.0", and as PARTIDA_VERSAO_NUMERO. */
PARTIDA_API const char* partida_versao(void);
PARTIDA_API int partida_versao_numero(void);

typedef enum partida_codigo {
    PARTIDA_OK = 0,
    PARTIDA_ERRO_ARGUMENTO = 1,    /* a null pointer, a club index or formation out of range */
    PARTIDA_ERRO_DADOS = 2,        /* the league's files refused: file, record and field named */
    PARTIDA_ERRO_CLUBE = 3,        /* no club answers to the name, or more than one does */
    PARTIDA_ERRO_ESCALACAO = 4,    /* a club cannot field a side (no keeper, under ten players) */
    PARTIDA_ERRO_MEMORIA = 5,      /* out of memory */
    PARTIDA_ERRO_INTERROMPIDO = 6, /* the progress callback asked to stop */
    PARTIDA_ERRO_INTERNO = 7       /* a fault of the library; the message says what */
} partida_codigo;

typedef struct partida_erro {
    int codigo;          /* a partida_codigo */
    char mensagem[1024]; /* why, NUL-terminated; cut short if longer */
} partida_erro;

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
    int indice;    /* its place in the league, 0..partida_liga_num_clubes-1 */
    int cod;       /* its code in times.txt */
    int divisao;   /* 1 or 2 */
    char abrev[8]; /* its abbreviation */
    char nome[96]; /* its name */
} partida_clube;

PARTIDA_API int partida_liga_num_clubes(const partida_liga* liga);
PARTIDA_API int partida_liga_clube(const partida_liga* liga, int indice, partida_clube* clube, partida_erro* erro);

/* The club `pedido` names as a person types it: its code, its abbreviation or its name,
 * accents, case and underscores ignored, or a part of its name that only it holds. */
PARTIDA_API int partida_liga_achar_clube(const partida_liga* liga, const char* pedido, int* indice, partida_erro* erro);

/* A club's player as the league's files hold him: a keeper (goleiros.txt) or an
 * outfielder (jogadores.txt). The ratings a keeper does not have are 0, and so are an
 * outfielder's keeping ones. */
typedef struct partida_jogador {
    int cod;       /* his code in his file */
    int goleiro;   /* 1 for a keeper */
    int posicao;   /* an outfielder's line: 0 defence, 1 midfield, 2 attack; -1 for a keeper */
    int numero;    /* his shirt number in the file */
    char nome[64]; /* his name */
    int velocidade, forca, resistencia, chute, passe, finta, cruzamento, cabeceio, desarme, intercep;
    int defesa, reflexo, saidagol;
    int level, xp;
} partida_jogador;

/* A club's players: its keepers first, then its outfielders, each in the order of his
 * file. 0 for a club not in the league. */
PARTIDA_API int partida_liga_num_jogadores(const partida_liga* liga, int clube);
PARTIDA_API int partida_liga_jogador(const partida_liga* liga, int clube, int indice, partida_jogador* jogador,
                                     partida_erro* erro);

/* ---- A match ---- */

typedef struct partida_confronto {
    int mandante, visitante; /* club indices */
    int formacao[2];         /* home's and away's: 0 3-4-3, 1 4-4-2, 2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1 */
    uint32_t semente;        /* the match's seed */
} partida_confronto;

/* What a side did: the statistics panel and the score. */
typedef struct partida_lado {
    int gols, posse, chutes, passes_errados, impedimentos, desarmes;
} partida_lado;

typedef struct partida_resultado {
    partida_lado lado[2]; /* home, away */
    char* json;           /* the result line, as `partida --sem-tela` prints it (no newline) */
    size_t json_tamanho;
} partida_resultado;

/* Plays the match headless: each club with its best eleven for its formation, as
 * `partida --mandante --visitante --formacoes` and `make fixture` pick them. Free the
 * result with partida_resultado_liberar (also safe on a result the call did not fill). */
PARTIDA_API int partida_jogar(const partida_liga* liga, const partida_confronto* confronto,
                              partida_resultado* resultado, partida_erro* erro);
PARTIDA_API void partida_resultado_liberar(partida_resultado* resultado);

/* ---- Seasons ---- */

/* Called on the calling thread after each match, in the order played: how many are done
 * of how many. A non-zero return stops the seasons (PARTIDA_ERRO_INTERROMPIDO). */
typedef int (*partida_progresso)(void* dados, long long feitas, long long total);

typedef struct partida_opcoes_temporada {
    int divisao;      /* 1 or 2 */
    uint32_t semente; /* the first season's; the next ones follow it */
    int temporadas;   /* at least 1 */
    int fios;         /* matches played at once, each on a thread; at least 1 */
    int projetar;     /* non-zero: the tables and the projection only, no match lines */
} partida_opcoes_temporada;

/* Plays the seasons as `partida --temporada` does (with `projetar`, `partida --temporadas
 * N`), and hands back what it prints on standard output, one a line: each match's line and
 * each season's table line; with `projetar` each season's table line and the projection's.
 * Free *saida with partida_liberar. */
PARTIDA_API int partida_temporadas(const partida_liga* liga, const partida_opcoes_temporada* opcoes,
                                   partida_progresso progresso, void* dados, char** saida, partida_erro* erro);

/* Frees memory the library handed out (NULL is fine). */
PARTIDA_API void partida_liberar(void* memoria);

#ifdef __cplusplus
}
#endif

#endif /* PARTIDA_H */
