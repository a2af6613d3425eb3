// A match through the C interface, set up once and played a frame at a time: what
// partida_jogar plays whole and partida_jogo_* step.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "biblioteca/interno.h"
#include "core/comando.h"
#include "core/partida.h"
#include "data/formato.h"
#include "quadro/partida_sem_tela.h"

struct partida_jogo {
    jogo::partida_do_dia dia{};
    partida_confronto confronto{};        // as asked for (read within its tamanho): what a recording names
    const partida_liga* liga = nullptr;  // the league it plays over
    jogo::opcoes_partida opcoes;  // the runner keeps a reference to it
    std::unique_ptr<jogo::partida> pt = std::make_unique<jogo::partida>();
    std::unique_ptr<jogo::gravacao> revista;  // the recording it plays, if any
    std::unique_ptr<jogo::partida_sem_tela> jogo;
    bool encerrado = false;  // its result handed over: no frame after it
    // Orders given and not yet played: one a frame, at its start.
    std::deque<jogo::ordem> ordens;
    // The men in its places as the interface tells them, their figures at 0: set once it is
    // set up and again after each order played (names turned to UTF-8 then, not at every
    // frame read).
    partida_numeros quem[2][11] = {};
};

namespace jogo::biblioteca {

// The caller's fixture as this library reads it (lido: within its tamanho), or the refusal
// of one not set up.
int ler_confronto(const partida_confronto* pedido, partida_confronto& confronto, partida_erro* erro);

// The fixture `confronto` (as read) asks for, each side's squad checked against the league:
// the clubs and formations in range, each squad given of the side's club, no man twice, a
// keeper and ten; or the club's best for its formation. Fills `dia` or the error.
int montar_dia(const partida_liga* liga, const partida_confronto* confronto, partida_do_dia& dia, partida_erro* erro);

// Why order `dada` cannot be played once the orders waiting in `j` are: each is played
// on a frame of its own, the ones before it first (a man brought on by one cannot come on
// by the next, nor a sixth substitution follow five); "" when it can.
std::string ordem_recusada(const partida_jogo& j, const ordem& dada);

// Records `j`, set up and not yet played, to `arquivo`: its header names the league, the
// seed, the clubs and formations asked for. Throws erro_gravacao when it cannot be written.
void gravar_jogo(partida_jogo& j, const std::string& arquivo);

// Sets up `j`'s match from its fixture and seed (both already in it), and who plays it.
void comecar(const partida_liga& liga, partida_jogo& j);

// The match of fixture `dia` (a day's fixture as read from its file, or one montar_dia
// made) from `semente`, each side in formation formacoes[lado] (-1: the fixture's; another
// lines the fixture's squad up again for it, as the program's --formacoes does), set up at
// its kick-off: the runner every match of the interface plays on. Throws on a fixture the
// league refuses.
std::unique_ptr<partida_jogo> abrir_jogo(const partida_liga& liga, const partida_do_dia& dia, unsigned semente,
                                         const int (&formacoes)[2] = {-1, -1});

// What the interface says of a match as it stands: both sides' panels (possession as the
// result line gives it), each starter, one event.
void preencher_lados(const partida& pt, partida_lado (&lados)[2]);
// Who the men in the places are (codes, shirt numbers, names), fixed until an order moves
// them; and their figures as they stand, over it.
void preencher_quem(const partida& pt, partida_numeros (&numeros)[2][11]);
void preencher_figuras(const partida& pt, partida_numeros (&numeros)[2][11]);
partida_evento evento_c(const evento& e);

// Empties `r` (when set up) within its tamanho, its events' step kept: done before any
// refusal, so that freeing it is safe whatever the call returned.
void esvaziar(partida_resultado* r);
// Whether `r`, not NULL, can take a result: set up, its events' step holding an event's tamanho.
int conferir_resultado(const partida_resultado* r, partida_erro* erro);

// Ends `j`'s match where it stands into `resultado` (its events and line the caller
// frees, each only where its tamanho holds the field); the runner's own account of it is
// returned.
resultado_partida encerrar(partida_jogo& j, partida_resultado& resultado);

// Plays `j`, set up, to its end, and ends it so.
resultado_partida jogar_ate_o_fim(partida_jogo& j, partida_resultado& resultado);

}  // namespace jogo::biblioteca
