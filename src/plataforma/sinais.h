// SIGTERM, SIGINT and SIGHUP end a match the way Escape does, whatever it is doing.
#pragma once

namespace jogo {

// Notes what the program was started with, before the library puts handlers of its own
// in place: a SIGINT ignored at start (a job started in the background) stays ignored,
// and so does a SIGHUP (nohup).
void notar_sinais_herdados();

// From here on SIGTERM, SIGINT and SIGHUP (unless ignored at start) only raise the
// request the platform reads as Escape held: the match ends at its next look at the keys,
// with its recording closed, instead of the library shutting down under a frame that
// still draws.
void sinais_pedem_fim();

// Whether one of them has come.
bool fim_pedido_por_sinal();

}  // namespace jogo
