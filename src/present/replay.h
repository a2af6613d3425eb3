// The replay: the last attack kept as the scenes of its frames and drawn again, each
// with the replay badge.
#pragma once

namespace jogo {

void replay_tocar();         // plays the recording on R or after a goal
void replay_marca_inicio();  // a new recording starts as an attack enters its band
void replay_guarda();        // a slow machine switches replays off for good
void replay_gravar();        // keeps every second drawn frame

}  // namespace jogo
