// The simulation steps, each called once a frame in the order the frame gives.
#pragma once

namespace jogo {

void movimento_sem_bola();      // off-ball movement
void acoes_de_jogo();           // the carrier and the ball in flight
void roubada_de_bola();         // interceptions and tackles
void chute_e_gol();             // shots, headers and the goal line
void defesas_goleiro();         // goalkeeper catches
void impedimento_existe();      // offside
void fim_tempo();               // half time
void necessidade_lancamento();  // cross trigger
void rola_bola_e_fps();         // ball arrival, holds and passing (the frame paces itself)
void tamanho_cabeceio();        // the heading player grows for a moment; the header ends

}  // namespace jogo
