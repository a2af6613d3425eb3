// The simulation steps, each called once a frame in the order the frame gives.
#pragma once

namespace jogo {

struct partida;

void movimento_sem_bola(partida& pt);      // off-ball movement
void acoes_de_jogo(partida& pt);           // the carrier and the ball in flight
void roubada_de_bola(partida& pt);         // interceptions and tackles
void chute_e_gol(partida& pt);             // shots, headers and the goal line
void defesas_goleiro(partida& pt);         // goalkeeper catches
void impedimento_existe(partida& pt);      // offside
void fim_tempo(partida& pt);               // half time
bool fim_de_jogo(partida& pt);             // full time: says whether it was blown
void necessidade_lancamento(partida& pt);  // cross trigger
void rola_bola(partida& pt);                // ball arrival, holds and passing

}  // namespace jogo
