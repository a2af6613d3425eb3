/* A match a frame at a time, in C from partida.h alone: what a game drawing the match its
 * own way does. Each frame is stepped and read; the commentary is told with the match
 * clock each time it changes (on standard error), and at full time the result line is
 * printed (on standard output): what `partida --sem-tela --narracao` prints.
 *   narrar PASTA MANDANTE VISITANTE SEMENTE
 * Build it against the installed library:
 *   cc narrar.c $(pkg-config --cflags --libs partida) -o narrar */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "partida.h"

/* The match clock as the program tells it: a half's stoppage time reads 45+2:10. */
static void relogio(const partida_estado* e, char* texto, size_t tamanho) {
    const int fim = e->periodo == 1 ? 45 : 90;
    if (e->minuto < fim)
        snprintf(texto, tamanho, "%02d:%02d", e->minuto, e->segundo);
    else
        snprintf(texto, tamanho, "%d+%d:%02d", fim, e->minuto - fim, e->segundo);
}

/* Steps the match to its end, reading each frame into `e`; a failure's reason in `erro`. */
static int narrar(partida_jogo* jogo, partida_estado* e, partida_erro* erro) {
    char anterior[sizeof e->narracao] = "", hora[32];
    int segue = 1;
    while (segue) {
        if (partida_jogo_avancar(jogo, 1, &segue, erro) != PARTIDA_OK ||
            partida_jogo_estado(jogo, e, erro) != PARTIDA_OK)
            return 1;
        /* A game would draw e->jogador[][], e->bola and the panels here. */
        if (strcmp(e->narracao, anterior) == 0) continue;
        strcpy(anterior, e->narracao);
        if (e->narracao[0] == '\0') continue;
        relogio(e, hora, sizeof hora);
        fprintf(stderr, "%s %s\n", hora, e->narracao);
    }
    partida_resultado r;
    partida_resultado_iniciar(&r);
    if (partida_jogo_resultado(jogo, &r, erro) != PARTIDA_OK) return 1;
    printf("%s\n", r.json);
    partida_resultado_liberar(&r);
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: narrar PASTA MANDANTE VISITANTE SEMENTE\n");
        return 2;
    }
    partida_erro erro;
    partida_erro_iniciar(&erro);
    partida_liga* liga = NULL;
    if (partida_liga_abrir(argv[1], &liga, &erro) != PARTIDA_OK) {
        fprintf(stderr, "narrar: %s\n", erro.mensagem);
        partida_erro_liberar(&erro);
        return 1;
    }
    partida_confronto c;
    partida_confronto_iniciar(&c); /* formations 0 and no squads: each club's best eleven */
    c.semente = (uint32_t)strtoul(argv[4], NULL, 10);
    partida_jogo* jogo = NULL;
    int status = 1;
    if (partida_liga_achar_clube(liga, argv[2], &c.mandante, &erro) == PARTIDA_OK &&
        partida_liga_achar_clube(liga, argv[3], &c.visitante, &erro) == PARTIDA_OK &&
        partida_jogo_abrir(liga, &c, &jogo, &erro) == PARTIDA_OK) {
        partida_estado* e = malloc(sizeof *e); /* a few kilobytes: on the heap */
        if (e) partida_estado_iniciar(e);
        status = e ? narrar(jogo, e, &erro) : 1;
        free(e);
        partida_jogo_fechar(jogo);
    }
    if (status != 0) fprintf(stderr, "narrar: %s\n", erro.mensagem ? erro.mensagem : "out of memory");
    partida_erro_liberar(&erro);
    partida_liga_fechar(liga);
    return status;
}
