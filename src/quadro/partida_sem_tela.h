// A whole match without a window, watched on the virtual platform through the
// program's own frame: for the program's headless mode, the tests and the statistics
// report.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/comando.h"
#include "core/gravacao.h"
#include "core/gravador.h"
#include "core/reprodutor.h"
#include "core/plataforma_virtual.h"
#include "quadro/visor.h"
#include "quadro/sumula.h"

namespace jogo {

struct partida;
struct liga;

struct partida_do_dia;

struct opcoes_partida {
    unsigned semente = 1;
    // A viewer watches the match on the virtual platform, as the window's would: its
    // sounds, boxes and replays are noted in the result. Without one the engine plays
    // alone, as the library, the seasons and the tools play it: the same match, sooner.
    bool assistida = true;
    // The platform the viewer watches on: the window's; none, the virtual one.
    plataforma* na_plataforma = nullptr;
    // Watched live, the match starts in fast mode; played from a recording, as fast as the
    // machine goes rather than at the recorded pace, `vezes` times over.
    bool rapido = false;
    int vezes = 1;
    bool desenhar = false;    // draw the screen and record the replay as the program does, on vendo->tela
    int formacoes[2] = {-1, -1};  // home's and away's formation (0..5); -1 plays the fixture's
    // The fixture to play over the league already read into the tables (ler_liga);
    // none reads the league and the day's fixture from data/config/.
    const partida_do_dia* partida = nullptr;
    std::function<void()> apos_quadro;  // runs after every tick played (checks, observers)
    // Non-empty: what comes into the match, tick by tick, goes to this file, under this
    // header: the caller's commands, or the viewer's keys.
    std::string gravar;
    cabecalho_gravacao cabecalho;
    // Given: the match takes its commands from this recording (whose seed and fixture the
    // caller puts in `semente` and `partida`); a viewer shows it as it was watched.
    const gravacao* rever = nullptr;
    std::function<void()> ao_mostrar;   // runs after every picture shown, replay frames included
    // The viewer that watches the match, when the caller keeps it to look at (its window
    // included, v.tela); none: the runner's own.
    visor* vendo = nullptr;
    // Runs once the match is set up, with the virtual platform under any recorder:
    // what presses keys at given frames holds on to it.
    std::function<void(plataforma_virtual&)> ao_montar;
};

struct resultado_partida {
    int placar[2] = {};  // goals: home, away
    painel_lado painel[2] = {};
    figuras_lado figuras[2] = {};  // each side's, as the match counted them from its events
    sumula folha;
    std::string caixa_intervalo, caixa_resultado;  // the texts of the two message boxes
    std::vector<amostra> sons;                     // every sound started, in order
    int quadros = 0;
    bool ate_o_fim = false;  // the final whistle was blown
    int minuto_final = 0, segundo_final = 0;  // the match clock where it ended
    bool passou_do_fim = false;       // played from a recording cut short, to its end
    bool replays_desligados = false;  // the viewer's machine drew too few frames to show replays
    // Played from a recording that does not end where the match did (made by other rules,
    // or corrupt): why; empty when it does.
    std::string gravacao_divergente;
    std::string json;        // the result line the program prints
};

// The program's start-up on platform `p`, headless, from a fixed seed, watched by `v`
// (which draws on its screen v.tela when `desenhar`); and its undoing. With `partida`,
// that fixture is played over the league in the tables. `usada`, when given, is the
// platform the viewer talks to in place of `p` (the window's).
void montar_partida(partida& pt, visor& v, liga& lg, plataforma_virtual& p, unsigned semente, bool desenhar = true,
                    const int* formacoes = nullptr, const partida_do_dia* partida = nullptr,
                    plataforma* usada = nullptr);
void desmontar_partida(partida& pt, visor& v);

// A match lasts about 96 000 frames at most even at 1 ms frames; far beyond that
// something has stalled.
constexpr int QUADROS_MAXIMOS = 2000000;

// A headless match played a frame at a time: set up by the constructor, in match `pt`
// over league `lg`, both the caller's and both outliving it. Several may be played
// side by side, each on its own match (a league may be shared once read).
class partida_sem_tela {
public:
    partida_sem_tela(partida& pt, liga& lg, const opcoes_partida& o);
    ~partida_sem_tela();
    partida_sem_tela(const partida_sem_tela&) = delete;
    partida_sem_tela& operator=(const partida_sem_tela&) = delete;

    // One step: a tick taking `c` (only a match the engine plays alone takes the caller's
    // commands: a watched one takes its viewer's keys, and one played from a recording the
    // recording's), or for a watched match a step of a pause, a replay or a box open;
    // false once the match has ended (full time, or its leaving).
    bool jogar_quadro(const comando& c = {});
    // The match as it ended (or stands), and its undoing: call once, when done.
    resultado_partida terminar();
    // Records the match, from its kick-off, to `arquivo` under header `c` (as
    // opcoes_partida::gravar does): only before its first tick, and not a second time.
    void gravar(const std::string& arquivo, const cabecalho_gravacao& c);
    bool gravando() const { return gravando_ != nullptr; }
    // Writes what a viewer did at this tick (a pause, a replay, fast mode) to the recording
    // being made: for a tool that makes a recording to be shown so.
    void marcar(registro r);

    const partida& estado() const { return pt_; }
    const visor& vendo() const { return v_; }
    // Ticks played.
    int quadros() const { return quadros_; }
    // The match has ended: jogar_quadro plays no more.
    bool terminou() const { return terminou_ || quadros_ >= QUADROS_MAXIMOS; }
    // A viewer watches it (opcoes_partida::assistida).
    bool assistida() const { return assistida_; }
    // The match sheet so far.
    const sumula& folha() const { return anotador_.folha(); }

private:
    comando do_revendo(const comando& c);
    void anotar(const comando& c);

    partida& pt_;
    const liga& lg_;
    visor proprio_;
    visor& v_;
    const opcoes_partida& o_;
    plataforma_virtual plataforma_;
    std::unique_ptr<gravador> gravando_;
    std::unique_ptr<reprodutor> revendo_;
    anotador anotador_;
    int quadros_ = 0;
    bool assistida_ = true;
    bool terminou_ = false, desmontada_ = false, passou_do_fim_ = false;
};

// Plays a complete match; the message boxes are closed as soon as they open.
resultado_partida jogar_sem_tela(partida& pt, liga& lg, const opcoes_partida& o);

}  // namespace jogo
