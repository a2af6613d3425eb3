// Recording a match as it is played: what came in, tick by tick.
#pragma once

#include <string>
#include <vector>

#include "core/arquivo_gravacao.h"
#include "core/gravacao.h"

namespace jogo {

// Writes a match's records to the file as they come. The file takes its name when the
// recorder is closed; until then it is a temporary file beside it (arquivo_gravacao),
// flushed every few seconds of real time and whenever play may stand still for long (a
// message box): a program stopped by force leaves what was played before.
class gravador {
public:
    // Opens `arquivo` for writing, refusing (erro_gravacao) one that exists and is not a
    // recording of partida, one of `protegidos` (the league's files, there or not, under
    // any name), and anything but a regular file, before anything is created.
    gravador(const std::string& arquivo, const cabecalho_gravacao& c, const std::vector<std::string>& protegidos = {});
    gravador(const gravador&) = delete;
    gravador& operator=(const gravador&) = delete;

    void anotar(const registro& r);
    // `tiques` ticks have been played: flushed when the last flush is a few seconds old.
    void jogados(int tiques);
    // Makes what was written so far readable from the file, `tiques` ticks played.
    void descarregar(int tiques);
    // Writes the end, the match having played `tiques` ticks, and puts the file in its
    // place. Not called (an error on its way), the file is not made.
    void fechar(int tiques);

private:
    void escrever(const std::string& linha);

    arquivo_gravacao arquivo_;
    int ultimo_ = 0;  // the last tick written: no record goes back in time
    int olhado_ = 0;  // the tick the real clock was last read at
    long long ultima_descarga_us_ = 0;
};

// Every how much real time a recording is flushed while the match goes on.
constexpr long long DESCARGA_GRAVACAO_US = 2000000;

}  // namespace jogo
