// The effects of the rules profile (data/regras.h) on the match: each is nothing at its
// weight zero, and draws nothing from the match's random source then, so a league
// without a profile plays the matches it always did.
#pragma once

#include "core/partida.h"
#include "data/regras.h"

namespace jogo {

double peso_de(const partida& pt, peso p);

// The lift side `lado` plays with from its crowd (the `mando` weight): 1 for the away side,
// for every side without the weight, and on an empty ground; the home side's grows with
// the crowd's share of the ground, to a few hundredths with it full. Every rating the home
// side plays with is lifted by it (nota_com_folego), so the crowd's edge is spread over the
// match: duels, pace, passes cut out, the chances a shooter sees and takes, the keeper.
double animo(const partida& pt, int lado);

// Where a shot aims, from the aim `y` drawn for every shot: pulled toward the middle of
// the goal by the shooter's `chute` (his `cabeceio` for a header), and for a header by
// the `cruzamento` of the team-mate whose lofted ball he meets (`cruzador`, -1 for none),
// as far as the weights of those ratings say.
float mira_do_chute(const partida& pt, float y, int lado, int chutador, bool de_cabeca, int cruzador);

// How many px before the shooting zone a carrier with his `chute` may shoot from (the
// `potencia` weight; 0 without it).
float alcance_do_chute(const partida& pt, const jogadores& chutador);

// The build-up: the ball not yet 120 px beyond the half-way line toward the goal side
// `lado` attacks. There a side that keeps the ball works it forward with passes.
bool em_construcao(const partida& pt, int lado);

// Whether the outfielder `passador` of `lado` keeps the ball this time he has it (the
// `posse` weight): rather passes than runs with it, to a free team-mate rather than
// forward. Nobody below 50 of `passe` does; from 50 up more often, always once the weight
// times his margin over 50 reaches 40. Draws only with the weight above zero.
bool mantem_a_posse(partida& pt, int lado, int passador);

// Points a player's strength adds in a tackle duel (the `forca` weight): up to 10.
double forca_no_duelo(const partida& pt, const jogadores& j);

// The rating a shot is struck with: `chute`, or `cabeceio` for a header.
int nota_do_chute(const jogadores& chutador, bool de_cabeca);

// A keeper's saving: the mean of his `defesa` and `reflexo`, each 0..100.
double defesa_do_goleiro(const goleiros& g);

// Whether the keeper of `lado_goleiro` touching a shot fails to hold it: his saving
// (`defesa`, `reflexo`) against the shooter's `chute`, as often as the `goleiro` weight
// says, or as the shot's distance says under `ocasiao` (the likelier). Draws only with
// either weight above zero.
bool chute_vence_goleiro(partida& pt, int lado_goleiro, int chute);

// How many px further than his touch a defender of side `lado` reaches for the other
// side's ground pass now flying (less far when negative): by the passer's `passe` and his
// own `intercep`, each against a middling 50, as far as their weights say (0 without them).
float alcance_do_corte(const partida& pt, int lado, int slot);
// The same in two parts, for a whole side weighed at once: the passer's (and the weights),
// the same for all of them, then each defender's own.
struct corte_do_passe {
    bool algum = false;  // a ground pass flies and a weight moves the reach
    double do_passador = 0, wi = 0;
    double animo = 1;  // the defending side's lift from its crowd (animo), the same for all
};
corte_do_passe preparar_corte(const partida& pt, int lado);
float alcance_do_corte(const partida& pt, const corte_do_passe& c, int lado, int slot);

// Players tire (the `resistencia` weight): once a match second, each outfielder's
// `folego` falls, by his stamina, twice as fast in the last half hour. A rule step.
void cansar(partida& pt);

// A rating of outfielder `slot` of side `lado` as his legs and his crowd have it now: the
// rating times what he has left and the side's lift (the rating itself while nobody tires
// and without the crowd's weight).
double nota_com_folego(const partida& pt, int lado, int slot, int nota);

}  // namespace jogo
