// The replay: the last attack kept as the scenes of its frames and drawn again, each
// with the replay badge.
#pragma once

namespace jogo {

// The frames the ring holds: every second frame of about 20 s of play.
constexpr int QUADROS_REPLAY = 320;

struct partida;
struct visor;

void replay_marca_inicio(visor& v, const partida& pt);  // a new recording starts as an attack enters its band
void replay_guarda(visor& v, const partida& pt);        // a slow machine switches replays off for good
// Every second frame joins the ring: its scene kept when the viewer draws, else only counted.
void replay_gravar(visor& v);

}  // namespace jogo
