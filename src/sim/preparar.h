// A match set up over its league: its fixture, its sides lined up, ready for its first tick.
#pragma once

namespace jogo {

struct partida;
struct liga;
struct partida_do_dia;

// The match back at its start-up values with its random source sown from `semente`,
// then the league and the day's fixture read (or `partida` played, a fixture over the
// league already in the tables: ler_liga; its crowd drawn from that source) and both
// sides lined up at their kick-off spots. `formacoes`, when given, are the formations the
// home and away sides play in instead of the fixture's (-1 keeps a side's): that side is
// lined up again for its shape. Throws on broken data.
void preparar_partida(partida& pt, liga& lg, unsigned semente, const int* formacoes = nullptr,
                      const partida_do_dia* partida = nullptr);

}  // namespace jogo
