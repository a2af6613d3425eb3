/* A client of libpartida in C, built against the header it is given: today's, or one as an
 * earlier release of the major would have it (menor.sh makes that one: each growing struct
 * without its newest field). Run with today's library it plays a match whole and a frame at
 * a time, lists a club, picks a squad, starts a season, takes a season's numbers and is
 * refused once, every struct it hands over followed by guard bytes: a byte the library wrote past a struct, or a guard it
 * read as a field, fails it. It prints what both builds must print alike.
 *   cliente_menor PASTA */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "partida.h"

#define GUARDA 64
#define PADRAO 0xA5

/* A struct of the interface with guard bytes after it, the struct set up as the program's
 * header sizes it. */
#define GUARDADO(tipo) \
    struct {           \
        tipo x;        \
        unsigned char guarda[GUARDA]; \
    }
#define ARMAR(g, iniciar)                         \
    do {                                          \
        memset(&(g), PADRAO, sizeof(g));          \
        iniciar(&(g).x);                          \
    } while (0)

static int falhas = 0;

static void conferir(int certo, const char* o_que) {
    if (!certo) {
        fprintf(stderr, "cliente_menor: FAIL: %s\n", o_que);
        ++falhas;
    }
}

static void guarda_intacta(const unsigned char* guarda, const char* de_que) {
    int i;
    for (i = 0; i < GUARDA; ++i)
        if (guarda[i] != PADRAO) {
            fprintf(stderr, "cliente_menor: FAIL: the library wrote past %s (guard byte %d)\n", de_que, i);
            ++falhas;
            return;
        }
}

/* The result read back: its score by its events, the events a step of the program's own
 * sizeof apart, in the clock's order, the final whistle last. */
static void conferir_resultado(const partida_resultado* r) {
    int gols[2] = {0, 0}, i, tempo_antes = 0, em_ordem = 1;
    conferir(r->num_eventos > 2 && r->eventos != NULL, "the result has its events");
    for (i = 0; i < r->num_eventos; ++i) {
        const partida_evento* e = &r->eventos[i];
        const int tempo = (e->tempo * 200 + e->minuto) * 60 + e->segundo;
        em_ordem = em_ordem && tempo >= tempo_antes && e->tamanho == sizeof *e;
        tempo_antes = tempo;
        if (e->tipo == PARTIDA_EVENTO_GOL && e->lado >= 0 && e->lado < 2) ++gols[e->lado];
    }
    conferir(em_ordem, "the events are in order, each its tamanho the program's");
    conferir(r->num_eventos > 0 && r->eventos[r->num_eventos - 1].tipo == PARTIDA_EVENTO_FIM_DE_JOGO,
             "the last event is the final whistle");
    conferir(gols[0] == r->lado[0].gols && gols[1] == r->lado[1].gols, "the score is the goals' events");
    conferir(r->lado[0].posse + r->lado[1].posse == 100, "possession adds up to 100");
    conferir(r->jogadores[0][10].goleiro == 1 && r->jogadores[1][10].goleiro == 1, "the keepers at slot 10");
    conferir(r->json != NULL && strstr(r->json, "\"placar\":[") != NULL, "the result line");
}

struct linhas {
    int vistas;
};

static int duas_linhas(void* dados, const char* linha, size_t tamanho) {
    struct linhas* l = (struct linhas*)dados;
    printf("%.*s\n", (int)tamanho, linha);
    return ++l->vistas == 2;
}

/* A season's numbers as the program's header sizes their structs: each match and the
 * table printed, the rows read a step of the program's own sizeof apart. */
struct numeros {
    int disputadas, linhas, tabelas;
};

static int contar_linha(void* dados, const char* linha, size_t tamanho) {
    (void)linha;
    (void)tamanho;
    ++((struct numeros*)dados)->linhas;
    return 0;
}

static int disputada(void* dados, const partida_disputada* d) {
    struct numeros* n = (struct numeros*)dados;
    conferir(d->tamanho == sizeof *d && d->indice == n->disputadas && n->linhas == n->disputadas + 1,
             "a match's numbers, in order, after its line, at the program's size");
    printf("disputada %d %d %d %d-%d %d-%d %d-%d %d-%d\n", d->temporada, d->indice, d->rodada, d->mandante,
           d->visitante, d->lado[0].gols, d->lado[1].gols, d->lado[0].posse, d->lado[1].posse, d->lado[0].chutes,
           d->lado[1].chutes);
    ++n->disputadas;
    return 0;
}

static int tabela(void* dados, const partida_tabela* t) {
    int i, jogos = 0;
    conferir(t->tamanho == sizeof *t && t->num_linhas > 1 && t->linhas != NULL, "a table at the program's size");
    for (i = 0; i < t->num_linhas; ++i) {
        const partida_linha_tabela* l = &t->linhas[i];
        conferir(l->tamanho == sizeof *l && l->posicao == i + 1 && l->saldo == l->gols_pro - l->gols_contra,
                 "a table's row at the program's size");
        jogos += l->jogos;
        printf("linha %d %d %d %d %d %d %d\n", l->posicao, l->clube, l->jogos, l->vitorias, l->empates,
               l->derrotas, l->saldo);
    }
    conferir(jogos == 2 * ((struct numeros*)dados)->disputadas, "every match in the table, twice");
    ++((struct numeros*)dados)->tabelas;
    return 0;
}

int main(int argc, char** argv) {
    GUARDADO(partida_erro) erro;
    GUARDADO(partida_clube) clube;
    GUARDADO(partida_jogador) jogador;
    GUARDADO(partida_escalacao) escalacao;
    GUARDADO(partida_confronto) confronto;
    GUARDADO(partida_resultado) resultado;
    GUARDADO(partida_evento) evento;
    GUARDADO(partida_opcoes_temporada) opcoes;
    GUARDADO(partida_estado) * estado;
    GUARDADO(partida_destino_temporada) destino;
    struct numeros numeros = {0, 0, 0};
    partida_liga* liga = NULL;
    partida_jogo* jogo = NULL;
    int casa = -1, fora = -1, segue = 0;
    struct linhas linhas = {0};
    if (argc != 2) {
        fprintf(stderr, "usage: cliente_menor PASTA\n");
        return 2;
    }
    conferir(partida_versao_numero() / 10000 == PARTIDA_VERSAO_MAIOR &&
                 partida_versao_numero() >= PARTIDA_VERSAO_NUMERO,
             "the library is of the header's major, as recent");
    ARMAR(erro, partida_erro_iniciar);
    if (partida_liga_abrir(argv[1], &liga, &erro.x) != PARTIDA_OK) {
        fprintf(stderr, "cliente_menor: the league is refused (code %d)\n", erro.x.codigo);
        return 1;
    }
    conferir(partida_liga_achar_clube(liga, "GCB", &casa, &erro.x) == PARTIDA_OK, "GCB found");
    conferir(partida_liga_achar_clube(liga, "EDO", &fora, &erro.x) == PARTIDA_OK, "EDO found");

    /* Refused: the code told, nothing written past the smaller error (no message for it). */
    conferir(partida_liga_achar_clube(liga, "no such club", &casa, &erro.x) == PARTIDA_ERRO_CLUBE, "a refusal");
    conferir(erro.x.codigo == PARTIDA_ERRO_CLUBE, "the refusal's code in the error");
    partida_erro_liberar(&erro.x);
    guarda_intacta(erro.guarda, "partida_erro");
    conferir(partida_liga_achar_clube(liga, "GCB", &casa, &erro.x) == PARTIDA_OK, "GCB found again");

    ARMAR(clube, partida_clube_iniciar);
    conferir(partida_liga_clube(liga, casa, &clube.x, &erro.x) == PARTIDA_OK, "partida_liga_clube");
    guarda_intacta(clube.guarda, "partida_clube");
    printf("clube %d %d %s\n", clube.x.cod, clube.x.divisao, clube.x.abrev);

    ARMAR(jogador, partida_jogador_iniciar);
    conferir(partida_liga_jogador(liga, casa, 0, &jogador.x, &erro.x) == PARTIDA_OK, "partida_liga_jogador");
    guarda_intacta(jogador.guarda, "partida_jogador");
    printf("jogador %d %d %s %d\n", jogador.x.cod, jogador.x.goleiro, jogador.x.nome, jogador.x.defesa);

    ARMAR(escalacao, partida_escalacao_iniciar);
    conferir(partida_liga_escalar(liga, casa, 1, &escalacao.x, &erro.x) == PARTIDA_OK, "partida_liga_escalar");
    guarda_intacta(escalacao.guarda, "partida_escalacao");
    printf("escalacao %d %d %d\n", escalacao.x.num_goleiros, escalacao.x.goleiros[0], escalacao.x.num_jogadores);

    /* The match whole: the guard after the fixture would be read as squads if read at all. */
    ARMAR(confronto, partida_confronto_iniciar);
    confronto.x.mandante = casa;
    confronto.x.visitante = fora;
    confronto.x.semente = 6;
    ARMAR(resultado, partida_resultado_iniciar);
    conferir(partida_jogar(liga, &confronto.x, &resultado.x, &erro.x) == PARTIDA_OK, "partida_jogar");
    guarda_intacta(resultado.guarda, "partida_resultado");
    conferir_resultado(&resultado.x);
    if (resultado.x.json) printf("%s\n", resultado.x.json);
    partida_resultado_liberar(&resultado.x);
    guarda_intacta(resultado.guarda, "partida_resultado, freed");
    conferir(resultado.x.json == NULL && resultado.x.eventos == NULL, "the result freed is empty");

    /* A frame at a time. */
    conferir(partida_jogo_abrir(liga, &confronto.x, &jogo, &erro.x) == PARTIDA_OK, "partida_jogo_abrir");
    conferir(partida_jogo_avancar(jogo, 3000, &segue, &erro.x) == PARTIDA_OK && segue, "3000 frames");
    estado = malloc(sizeof *estado);
    if (estado) {
        ARMAR(*estado, partida_estado_iniciar);
        conferir(partida_jogo_estado(jogo, &estado->x, &erro.x) == PARTIDA_OK, "partida_jogo_estado");
        guarda_intacta(estado->guarda, "partida_estado");
        printf("estado %d %d %d:%02d %d-%d %d\n", estado->x.quadro, estado->x.periodo, estado->x.minuto,
               estado->x.segundo, estado->x.lado[0].gols, estado->x.lado[1].gols, estado->x.num_eventos);
        free(estado);
    }
    ARMAR(evento, partida_evento_iniciar);
    conferir(partida_jogo_evento(jogo, 0, &evento.x, &erro.x) == PARTIDA_OK, "partida_jogo_evento");
    guarda_intacta(evento.guarda, "partida_evento");
    printf("evento %d %d %d:%02d\n", evento.x.tipo, evento.x.lado, evento.x.minuto, evento.x.segundo);
    ARMAR(resultado, partida_resultado_iniciar);
    conferir(partida_jogo_resultado(jogo, &resultado.x, &erro.x) == PARTIDA_OK, "partida_jogo_resultado");
    guarda_intacta(resultado.guarda, "partida_resultado of a match stepped");
    conferir(resultado.x.terminou == 0, "ended before the final whistle");
    partida_resultado_liberar(&resultado.x);
    partida_jogo_fechar(jogo);

    /* A season's first two lines: the guard after the options would be read as a
     * projection asked for if read at all. */
    ARMAR(opcoes, partida_opcoes_temporada_iniciar);
    opcoes.x.divisao = 2;
    opcoes.x.semente = 5;
    opcoes.x.temporadas = 1;
    opcoes.x.fios = 1;
    conferir(partida_temporadas_linhas(liga, &opcoes.x, duas_linhas, NULL, &linhas, NULL, &erro.x) ==
                 PARTIDA_ERRO_INTERROMPIDO,
             "the season stopped after two lines");
    guarda_intacta(opcoes.guarda, "partida_opcoes_temporada");

    /* A season's matches and table as numbers, its lines counted: the guard after the
     * destination would be read as a progress callback if read at all. */
    opcoes.x.fios = 2;
    ARMAR(destino, partida_destino_temporada_iniciar);
    destino.x.dados = &numeros;
    destino.x.linha = contar_linha;
    destino.x.disputada = disputada;
    destino.x.tabela = tabela;
    conferir(partida_temporadas_receber(liga, &opcoes.x, &destino.x, NULL, &erro.x) == PARTIDA_OK,
             "partida_temporadas_receber");
    guarda_intacta(destino.guarda, "partida_destino_temporada");
    conferir(numeros.tabelas == 1 && numeros.linhas == numeros.disputadas + 1, "one table, a line each");
    printf("temporada %d %d %d\n", numeros.disputadas, numeros.tabelas, numeros.linhas);

    partida_erro_liberar(&erro.x);
    guarda_intacta(erro.guarda, "partida_erro");
    partida_liga_fechar(liga);
    return falhas == 0 ? 0 : 1;
}
