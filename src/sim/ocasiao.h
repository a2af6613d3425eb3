// Chances, not range (the rules profile's `ocasiao`): a carrier shoots where a goal is
// likely, weighing the distance and the angle to goal, the men between and his own
// shooting; a shot from further out flies wider and gives the keeper time to reach it.
// Nothing of it plays at the weight zero: the shooting zone and its draw decide then.
#pragma once

#include "core/metros.h"
#include "core/partida.h"

namespace jogo {

// The chance that a shot from `m` (metres as the shooting side attacks) is a goal, from
// its distance and the angle the goal's mouth makes there, for a middling shooter with
// nobody in the way: about a quarter from the penalty spot, a tenth from the edge of the
// area, three in a hundred from 25 m.
double chance_do_lugar(const lugar_m& m);

// The angle in radians the goal's mouth (7.32 m) makes from `m`.
double angulo_do_gol(const lugar_m& m);

// How many of the other side's outfielders stand between `de` (metres as `lado` attacks)
// and the goal side `lado` attacks: in the triangle from there to the posts, a body's
// width wide.
int homens_no_caminho(const partida& pt, int lado, const lugar_m& de);

// The chance a man of `lado` standing on `corpo_x`, `corpo_y` (his cell's corner) would
// have from there, the men in the way counted, for a middling shooter.
double chance_de_quem_esta(const partida& pt, int lado, float corpo_x, float corpo_y);

// The team-mate of the carrier `passador` in the best place to score, when one is in a
// clearly better place than the ball and free to be passed to (the rules profile's
// `ocasiao`): -1 for none, and always without the weight.
int colega_em_melhor_lugar(const partida& pt, int lado, int passador);

// The chance as the carrier `slot` of `lado` sees it where the ball is: by place, his
// `chute` (his `cabeceio` for a header) and the men in the way.
double chance_do_chute(const partida& pt, int lado, int slot, bool de_cabeca);

// Whether the carrier shoots this frame: a draw against his chance, as often as the weight
// says, a powerful shooter (`potencia`) rating his chance from beyond the area higher; a
// first-time shot or a header only when the ball reaches him where it can score. Draws
// only with the weight above zero.
bool quer_chutar(partida& pt, int lado, int slot, bool de_cabeca);

// The y (ball cell's corner) a shot struck now aims at: the middle of the goal, spread
// wider the further out it is struck and the poorer the shooter.
float mira_da_ocasiao(partida& pt, int lado, int slot, bool de_cabeca);

// Whether the man `slot` of `lado` who has just received the ball keeps it to shoot: near
// goal, in a place to score from (the rules profile's `ocasiao`; never without it).
bool fica_com_a_bola(const partida& pt, int lado, int slot);

// How often a shot the keeper of `lado_goleiro` gets a hand to beats him, struck with the
// rating `chute` (the rules profile's `ocasiao`: 0 without it): the nearer it was struck
// from, the more often.
double chance_de_vencer_o_goleiro(const partida& pt, int lado_goleiro, int chute);

// Whether the keeper of `lado_goleiro` who stops a shot parries it loose rather than holding
// it (the rules profile's `ocasiao`; never without it): a good keeper holds more. Draws
// only with the weight above zero.
bool espalma(partida& pt, int lado_goleiro);

// The y of a new dribble target drawn at `y`: near goal (the rules profile's `ocasiao`),
// pulled toward the middle of the goal, so the carrier drives at it; `y` itself else.
float rumo_ao_gol(const partida& pt, int lado, float y);

// How many px further forward than the build-up a midfielder of `lado` runs while his
// side has the ball near goal (the rules profile's `ocasiao`; 0 without it, or far from goal).
int chegada_ao_ataque(const partida& pt, int lado);

// How many px further than his touch a keeper reaches for the shot in flight: a good
// keeper further, and further the further out it was struck (he has time to get there).
float alcance_do_goleiro(const partida& pt, int lado_goleiro);

}  // namespace jogo
