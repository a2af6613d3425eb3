// Storage and start-up values of the match state.
#include "core/estado.h"

#include <cstring>

#include "core/campo.h"
#include "core/saida.h"

namespace jogo {

gerador_pcg32 sorteio;

int comeco, seg, min;
int temp_seg, temp_min;
int periodo;

int roubada, tiro_meta, falta, cabecada, traveou, tempo_gol;

int time_bola;
int jogador_bola;
int lancamento;

float x1, y1, x2, y2, orix, oriy;
float velocidade, altura, largura;
bool lanca;
int primeiravez;
float pos1, pos2;

lado_da_partida lados[2];
int publico;
float renda;

int ultimo_passador;

bool golaco;
bool defendido, impedimento, cabeceio;
int narra_drible;
bool bola_para_si;
char jogadoranterior[80], jogadorchute[80];
bool som_rede, som_gol, som_golfora, som_trave, som_passe, som_chute, som_falta, toca_inicio;
bool caixa_intervalo;
int travacomeco;
int volume;

bool fazreplay, tirareplay;
int contareplay, variareplay, variadenovo;
bool acelerado;
int variacao, variacao2;
int fps, mostrafps;
int segundos_em_jogo;

static void encher(int (&v)[10], int valor) {
    for (int& e : v) e = valor;
}

// A side back to its start-up values but for its squad, which is the league reader's to
// empty (tabelas_zerar), not the match's.
static void lado_inicial(lado_da_partida& l) {
    l.clube = l.formacao = l.num_jogadores = l.num_goleiros = 0;
    std::memset(l.alvo, 0, sizeof l.alvo);
    encher(l.novo_alvo, 1);
    l.alvo_goleiro[0] = l.alvo_goleiro[1] = 0;
    l.novo_alvo_goleiro = 1;
    encher(l.novo_alvo_festa, 1);
    encher(l.tamanho, 50);
    l.gols = l.chutes = l.passes_errados = l.impedimentos = l.desarmes = l.posse = 0;
    for (numeros_jogador& n : l.numeros) n = numeros_jogador{};
}

void estado_inicial() {
    // The home side kicks off the first half at 0:00.
    saida_do_tempo(1, 0, 0);
    temp_seg = temp_min = 0;

    // The goalkeeper's hold has already run out, and tackles are allowed from the
    // first frame.
    roubada = 2000;
    tiro_meta = 3000;
    cabecada = 350;
    traveou = 1000;
    tempo_gol = 0;

    orix = BOLA_CENTRO_X;
    oriy = BOLA_CENTRO_Y;
    velocidade = 1.82f;
    lanca = false;
    primeiravez = 1;
    pos1 = pos2 = 0;

    for (lado_da_partida& l : lados) lado_inicial(l);
    // One home sample to start with, so the possession share never divides by zero.
    lados[0].posse = 1;
    publico = 0;
    renda = 0;
    ultimo_passador = 0;

    golaco = false;
    defendido = impedimento = cabeceio = false;
    narra_drible = 0;
    bola_para_si = false;
    jogadoranterior[0] = jogadorchute[0] = '\0';
    som_rede = som_gol = som_golfora = som_trave = false;
    som_passe = som_chute = som_falta = toca_inicio = false;
    caixa_intervalo = false;
    travacomeco = 1;
    volume = 255;

    fazreplay = tirareplay = false;
    contareplay = variareplay = variadenovo = 0;
    acelerado = false;
    variacao = 0;
    variacao2 = 0;
    fps = 0;
    mostrafps = 0;
    segundos_em_jogo = 0;
}

bool primeiro_tempo() { return periodo == 1; }

// The program starts from these values without having to ask for them.
static const bool estado_pronto = (estado_inicial(), true);

}  // namespace jogo
