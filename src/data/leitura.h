// The steps of the league reader, one per file, shared by its source files.
#pragma once

#include <string>
#include <vector>

namespace jogo {

struct partida;
struct liga;

struct partida_do_dia;

// Where a league file lies under `raiz`, and the name the messages give it.
struct arquivo_dados {
    std::string caminho;
    std::string exibido;
};
arquivo_dados arquivo_config(const std::string& raiz, const char* nome);

// Also the colour names the game does not know, one warning each (see avisos_dados).
std::vector<std::string> ler_times(liga& lg, const arquivo_dados& a);
void ler_jogadores(liga& lg, const arquivo_dados& a);
void ler_goleiros(liga& lg, const arquivo_dados& a);
void ler_estadios(liga& lg, const arquivo_dados& a);
void ler_player(liga& lg, const arquivo_dados& a);
partida_do_dia ler_lista(const arquivo_dados& a);

// The clubs, formations and squads of fixture `p` (checked: conferir_escalacoes) into the
// match set-up; the bench places past its lists hold zero records.
void por_elencos(partida& pt, const liga& lg, const partida_do_dia& p);

// Each squad of fixture `p` (conferir_escalacao), refused as a field of its file: before
// anything is taken from the tables by its codes.
void conferir_escalacoes(const liga& lg, const partida_do_dia& p, const arquivo_dados& lista_txt);

// The attributes the match steps depend on, for every player of the day's squads (put in
// the match by por_elencos).
void conferir_elencos(const partida& pt, const partida_do_dia& p, const arquivo_dados& jogadores_txt);

}  // namespace jogo
