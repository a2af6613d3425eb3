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

// Where a shot aims, from the aim `y` drawn for every shot: pulled toward the middle of
// the goal by the shooter's `chute` (his `cabeceio` for a header), as far as the weight
// of that rating says.
float mira_do_chute(const partida& pt, float y, const jogadores& chutador, bool de_cabeca);

// How many px before the shooting zone a carrier with his `chute` may shoot from (the
// `potencia` weight; 0 without it).
float alcance_do_chute(const partida& pt, const jogadores& chutador);

// Whether the carrier (slot `passador` of `lado`) keeps the ball by playing it back to a
// free team-mate rather than forward: as often as his `passe` and the `posse` weight
// say. Draws only with the weight above zero.
bool joga_para_tras(partida& pt, int lado, int passador);

// Points a player's strength adds in a tackle duel (the `forca` weight): up to 10.
double forca_no_duelo(const partida& pt, const jogadores& j);

// The rating a shot is struck with: `chute`, or `cabeceio` for a header.
int nota_do_chute(const jogadores& chutador, bool de_cabeca);

// Whether a keeper touching a shot fails to hold it: his saving (`defesa`, `reflexo`)
// against the shooter's `chute`, as often as the `goleiro` weight says. Draws only with
// the weight above zero.
bool chute_vence_goleiro(partida& pt, const goleiros& g, int chute);

// How many px further than his touch a defender of side `lado` reaches for the other
// side's ground pass now flying, by the passer's `passe` and his own `intercep`, as far
// as their weights say (0 without them).
float alcance_do_corte(const partida& pt, int lado, int slot);

// Players tire (the `resistencia` weight): once a match second, each outfielder's
// `folego` falls, by his stamina, twice as fast in the last half hour. A rule step.
void cansar(partida& pt);

// A rating of outfielder `slot` of side `lado` as his legs have it now: the rating times
// what he has left (the rating itself while nobody tires).
double nota_com_folego(const partida& pt, int lado, int slot, int nota);

}  // namespace jogo
