// The replay: the last attack kept as the scenes of its frames and drawn again, each
// with the replay badge.
#pragma once

namespace jogo {

struct janela;

struct partida;

// Plays the recording on R or after a goal, the game's time standing still; headless
// (`desenhar` false) it shows nothing and asks the same keys as in the window.
void replay_tocar(partida& pt, bool desenhar);
void replay_marca_inicio(partida& pt);  // a new recording starts as an attack enters its band
void replay_guarda(partida& pt);        // a slow machine switches replays off for good
// Every second frame joins the ring: its scene kept when `guardar`, else only counted.
void replay_gravar(partida& pt, bool guardar);

}  // namespace jogo
