// The start-up of a match after the library is up: data, assets, line-up, timers.
#pragma once

namespace jogo {

struct janela;

struct partida;
struct liga;

struct partida_do_dia;

// Reads the league, loads the pictures and samples, lines the sides up, paints the
// shirts, installs the timers on the platform and plays the half-start sound.
// Throws on broken data or a missing asset. A match that draws nothing (headless)
// passes `desenhar` false and loads no picture and no sample: its start-up is then
// only the league's reading.
// `formacoes`, when given, are the formations the home and away sides play in instead
// of the fixture's (-1 keeps a side's): that side is lined up again for its shape.
// `partida`, when given, is the fixture to play over the league already in the tables
// (ler_liga) instead of reading the league and the day's fixture.
void preparar_partida(partida& pt, liga& lg, bool desenhar = true, const int* formacoes = nullptr,
                      const partida_do_dia* partida = nullptr);

// Frees every picture and sample (the program leaves that to its exit; tests that
// start several matches in one run call it).
void liberar_recursos(janela& jan);

}  // namespace jogo
