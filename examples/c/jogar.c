/* A game's smallest client, in C from partida.h alone: opens the league in a folder,
 * plays two clubs (by name, code or abbreviation) from a seed and prints the result line;
 * given a division and a seed more, plays that division's season and prints its lines.
 *   jogar PASTA MANDANTE VISITANTE SEMENTE [DIVISAO SEMENTE_DA_TEMPORADA]
 * Build it against the installed library:
 *   cc jogar.c $(pkg-config --cflags --libs partida) -o jogar */
#include <stdio.h>
#include <stdlib.h>

#include "partida.h"

static int temporada(partida_liga* liga, int divisao, uint32_t semente) {
    partida_opcoes_temporada o;
    partida_opcoes_temporada_iniciar(&o); /* its size first: see "Structs that grow" in partida.h */
    o.divisao = divisao;
    o.semente = semente;
    o.temporadas = 1;
    o.fios = 2;
    partida_erro erro;
    partida_erro_iniciar(&erro);
    char* saida = NULL;
    int status = 0;
    if (partida_temporadas(liga, &o, NULL, NULL, &saida, &erro) == PARTIDA_OK) {
        fputs(saida, stdout);
        partida_liberar(saida);
    } else {
        fprintf(stderr, "jogar: %s\n", erro.mensagem); /* whole, however long */
        status = 1;
    }
    partida_erro_liberar(&erro);
    return status;
}

int main(int argc, char** argv) {
    if (argc != 5 && argc != 7) {
        fprintf(stderr, "usage: jogar PASTA MANDANTE VISITANTE SEMENTE [DIVISAO SEMENTE_DA_TEMPORADA]\n");
        return 2;
    }
    partida_erro erro;
    partida_erro_iniciar(&erro);
    partida_liga* liga = NULL;
    if (partida_liga_abrir(argv[1], &liga, &erro) != PARTIDA_OK) {
        fprintf(stderr, "jogar: %s\n", erro.mensagem);
        partida_erro_liberar(&erro);
        return 1;
    }
    partida_confronto c;
    partida_confronto_iniciar(&c); /* formations 0 and no squads: each club's best eleven */
    c.semente = (uint32_t)strtoul(argv[4], NULL, 10);
    partida_resultado r;
    partida_resultado_iniciar(&r);
    int status = 1;
    if (partida_liga_achar_clube(liga, argv[2], &c.mandante, &erro) == PARTIDA_OK &&
        partida_liga_achar_clube(liga, argv[3], &c.visitante, &erro) == PARTIDA_OK &&
        partida_jogar(liga, &c, &r, &erro) == PARTIDA_OK) {
        printf("%s\n", r.json);
        partida_resultado_liberar(&r);
        status = argc == 7 ? temporada(liga, atoi(argv[5]), (uint32_t)strtoul(argv[6], NULL, 10)) : 0;
    } else {
        fprintf(stderr, "jogar: %s\n", erro.mensagem);
    }
    partida_erro_liberar(&erro);
    partida_liga_fechar(liga);
    return status;
}
