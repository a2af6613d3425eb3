// The format of the six league files, written once: each record's fields in file
// order with their limits. The reader walks these lists to read a file and the
// default-data generator to write one, so a change of the format is made here.
// docs/liga.md describes this format for people editing a league by hand: change both together.
#pragma once

#include "data/formacao.h"
#include "data/leitor.h"
#include "data/liga.h"
#include "registros_da_liga.h"

namespace jogo {

// The files under data/config/.
constexpr const char* ARQUIVO_TIMES = "times.txt";
constexpr const char* ARQUIVO_JOGADORES = "jogadores.txt";
constexpr const char* ARQUIVO_GOLEIROS = "goleiros.txt";
constexpr const char* ARQUIVO_ESTADIOS = "estadios.txt";
constexpr const char* ARQUIVO_PLAYER = "player.txt";
constexpr const char* ARQUIVO_LISTA = "lista.txt";
// Optional: the rules profile (data/regras.h).
constexpr const char* ARQUIVO_REGRAS = "regras.txt";

constexpr faixa FAIXA_CLUBE{0, MAX_TIMES - 1};
constexpr faixa FAIXA_ESTADIO{0, MAX_ESTADIOS - 1};
constexpr faixa FAIXA_FORMACAO{0, NUM_FORMACOES - 1};
// How many of each a side's squad lists: a keeper in goal and ten outfield starters at
// least, and as many as travel (data/conferir_escalacao.h checks the rest of a squad).
constexpr faixa FAIXA_NUM_GOLEIROS{1, MAX_ELENCO_GOL};
constexpr faixa FAIXA_NUM_JOGADORES{10, MAX_ELENCO_LINHA};
// What the match steps need of a listed player: the steering step a speed below
// 400, the tackle duel a playing line of 0, 1 or 2.
constexpr faixa FAIXA_VELOCIDADE{0, 399};
constexpr faixa FAIXA_POSICAO{0, 2};

// A visitor `v` takes each field in turn: v(name, int&, faixa), v(name, float&,
// faixa), v(name, char (&)[N]) for a word, v.lista(name, codes, count, faixa) and
// v.fim_de_linha() where a written file breaks its line. Records end their line.

template <typename V>
void campos(times& t, V& v) {
    v("cod", t.cod);
    v("nome", t.nome);
    v("abrev", t.abrev);
    v("joga", t.joga);
    v("dinheiro", t.dinheiro);
    v("home", t.home, FAIXA_ESTADIO);  // picks the ground for the crowd and the panel
    v("miniescudo", t.miniescudo);
    v("escudo", t.escudo);
    v("cor1", t.cor1);
    v("cor2", t.cor2);
    v("cor3", t.cor3);
    v("divisao", t.divisao);
}

// level and xp stand before lesao in the file, after it in the record.
template <typename V>
void campos(jogadores& j, V& v) {
    v("cod", j.cod);
    v("nome", j.nome);
    v("amarelo", j.amarelo);
    v("vermelho", j.vermelho);
    v("suspensao", j.suspensao);
    v("level", j.level);
    v("xp", j.xp);
    v("lesao", j.lesao);
    v("numero", j.numero);
    v("velocidade", j.velocidade);
    v("peso", j.peso);
    v("forca", j.forca);
    v("resistencia", j.resistencia);
    v("chute", j.chute);
    v("passe", j.passe);
    v("finta", j.finta);
    v("cruzamento", j.cruzamento);
    v("cabeceio", j.cabeceio);
    v("desarme", j.desarme);
    v("intercep", j.intercep);
    v("posicao", j.posicao);
    v("codtime", j.codtime);
}

template <typename V>
void campos(goleiros& g, V& v) {
    v("cod", g.cod);
    v("nome", g.nome);
    v("amarelo", g.amarelo);
    v("vermelho", g.vermelho);
    v("suspensao", g.suspensao);
    v("level", g.level);
    v("xp", g.xp);
    v("lesao", g.lesao);
    v("numero", g.numero);
    v("peso", g.peso);
    v("altura", g.altura);
    v("forca", g.forca);
    v("resistencia", g.resistencia);
    v("defesa", g.defesa);
    v("reflexo", g.reflexo);
    v("saidagol", g.saidagol);
    v("penalti", g.penalti);
    v("codtime", g.codtime);
}

// A negative crowd or price is no ground's.
template <typename V>
void campos(estadios& e, V& v) {
    v("cod", e.cod);
    v("nome", e.nome);
    v("local", e.local);
    v("capacidade", e.capacidade, NAO_NEGATIVO);
    v("preco", e.preco, NAO_NEGATIVO);
}

// The manager's record comes in an order of its own.
template <typename V>
void campos(players& p, V& v) {
    v("codtime", p.codtime);
    v("habilidade", p.habilidade);
    v("nome", p.nome);
    v("apoiotorcida", p.apoiotorcida);
}

// One side of the day's fixture: its club, its formation, its squad's codes.
struct lado_do_dia {
    int clube;     // the club's row in the club file
    int formacao;  // 0..5
    int num_goleiros, num_jogadores;
    int goleiros[MAX_ELENCO_GOL];     // keepers' codes, the one in goal first
    int jogadores[MAX_ELENCO_LINHA];  // outfield codes, the starters in slots 0..9 first
};

// The day's fixture: its two sides, 0 home, 1 away. Its file names them by key, home
// and away (cod_home, tat_away, goleirohome...).
struct partida_do_dia {
    lado_do_dia lados[2];
};

// The counts come keepers first for both sides, but the lists side by side.
template <typename V>
void campos(partida_do_dia& p, V& v) {
    v("cod_home", p.lados[0].clube, FAIXA_CLUBE);
    v("cod_away", p.lados[1].clube, FAIXA_CLUBE);
    v.fim_de_linha();
    v("tat_home", p.lados[0].formacao, FAIXA_FORMACAO);
    v("tat_away", p.lados[1].formacao, FAIXA_FORMACAO);
    v.fim_de_linha();
    v("num_gol_home", p.lados[0].num_goleiros, FAIXA_NUM_GOLEIROS);
    v("num_gol_away", p.lados[1].num_goleiros, FAIXA_NUM_GOLEIROS);
    v("num_jog_home", p.lados[0].num_jogadores, FAIXA_NUM_JOGADORES);
    v("num_jog_away", p.lados[1].num_jogadores, FAIXA_NUM_JOGADORES);
    v.fim_de_linha();
    // Any int: whose man each code names is the squad's check (conferir_escalacao).
    v.lista("goleirohome", p.lados[0].goleiros, p.lados[0].num_goleiros, QUALQUER);
    v.lista("jogadorhome", p.lados[0].jogadores, p.lados[0].num_jogadores, QUALQUER);
    v.lista("goleiroaway", p.lados[1].goleiros, p.lados[1].num_goleiros, QUALQUER);
    v.lista("jogadoraway", p.lados[1].jogadores, p.lados[1].num_jogadores, QUALQUER);
}

}  // namespace jogo
