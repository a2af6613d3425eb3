// The effects of the rules profile (data/regras.h) on the match: each is nothing at its
// weight zero, and draws nothing from the match's random source then, so a league
// without a profile plays the matches it always did.
#pragma once

#include "core/partida.h"
#include "data/regras.h"

namespace jogo {

double peso_de(const partida& pt, peso p);

// Points the crowd adds to side `lado` in a tackle duel: the home side's, up to 10 times
// the `mando` weight with its ground full; nothing for the away side.
double apoio_da_torcida(const partida& pt, int lado);

// Where a shot of a shooter with `chute` aims, from the aim `y` drawn for every shot:
// pulled toward the middle of the goal by his rating, as far as the `chute` weight says.
float mira_do_chute(const partida& pt, float y, int chute);

// Whether a keeper touching a shot fails to hold it: his saving (`defesa`, `reflexo`)
// against the shooter's `chute`, as often as the `goleiro` weight says. Draws only with
// the weight above zero.
bool chute_vence_goleiro(partida& pt, const goleiros& g, int chute);

// How many px further than his touch a defender of side `lado` reaches for the other
// side's ground pass now flying, by the passer's `passe` and his own `intercep`, as far
// as their weights say (0 without them).
float alcance_do_corte(const partida& pt, int lado, int slot);

}  // namespace jogo
