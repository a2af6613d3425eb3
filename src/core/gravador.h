// Recording a match as it is played: a platform around the one the match runs on.
#pragma once

#include <string>
#include <vector>

#include "core/arquivo_gravacao.h"
#include "core/gravacao.h"

namespace jogo {

// Wraps the platform the match runs on and writes every key answer it gives to the
// file. The file takes its name when the recorder is closed (or destroyed); until then it
// is a temporary file beside it (arquivo_gravacao), flushed every few seconds of real time.
class gravador : public plataforma {
public:
    // Opens `arquivo` for writing, refusing (erro_gravacao) one that exists and is not a
    // recording of partida, one of `protegidos` (the league's files, there or not, under
    // any name), and anything but a regular file, before anything is created.
    gravador(plataforma& base, const std::string& arquivo, const cabecalho_gravacao& c,
             const std::vector<std::string>& protegidos = {});
    ~gravador() override;
    gravador(const gravador&) = delete;
    gravador& operator=(const gravador&) = delete;

    void esperar_tique() override { base_.esperar_tique(); }
    void esperar_parado() override { base_.esperar_parado(); }
    bool em_dia() override { return base_.em_dia(); }
    void modo_rapido(bool ligado) override { base_.modo_rapido(ligado); }
    void ritmo(int vezes) override { base_.ritmo(vezes); }
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override {
        base_.tocar(qual, vol, pan, freq, repetir);
    }
    void mensagem(const char* texto) override;
    void mostrar(BITMAP* quadro) override { base_.mostrar(quadro); }
    bool apertada(tecla t) override;

    // Writes the end mark and puts the file in its place (the destructor does it too,
    // saying nothing of a failure: it runs where another error is on its way).
    void fechar();
    // Makes what was written so far readable from the file.
    void descarregar();

private:
    void escrever(const unsigned char* bytes, std::size_t n);
    void talvez_descarregar();

    plataforma& base_;
    arquivo_gravacao arquivo_;
    long long respostas_ = 0;
    long long ultima_descarga_us_ = 0;
};

// Every how much real time a recording is flushed while the match goes on.
constexpr long long DESCARGA_GRAVACAO_US = 2000000;

}  // namespace jogo
