// A match set up over its league: its fixture, its sides lined up, ready for its first tick.
#pragma once

namespace jogo {

struct partida;
struct liga;
struct partida_do_dia;

// Reads the league and the day's fixture (or plays `partida`, a fixture over the league
// already in the tables: ler_liga) and lines both sides up at their kick-off spots.
// `formacoes`, when given, are the formations the home and away sides play in instead of
// the fixture's (-1 keeps a side's): that side is lined up again for its shape. The
// match's seed is sown before (the crowd is drawn from it). Throws on broken data.
void preparar_partida(partida& pt, liga& lg, const int* formacoes = nullptr, const partida_do_dia* partida = nullptr);

}  // namespace jogo
