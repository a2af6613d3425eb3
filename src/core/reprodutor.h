// Playing a recording: a platform whose key answers come from the file.
#pragma once

#include "core/gravacao.h"

namespace jogo {

// The game's time, the pictures, sounds and boxes are `saida`'s; the keys the match
// asks about are the recording's. The viewer's own keys on `saida` steer the showing:
// Escape ends it, keypad + plays as fast as the machine goes, keypad - the recorded
// pace again (real time, or fast mode where the match was in it), `vezes` times over.
// Throws erro_gravacao when the match asks what the recording does not hold (made by
// other rules, or corrupt).
class reprodutor : public plataforma {
public:
    reprodutor(const gravacao& g, plataforma& saida, bool ritmo_gravado, int vezes = 1);

    void esperar_tique() override;
    void esperar_parado() override { saida_.esperar_parado(); }
    bool em_dia() override { return saida_.em_dia(); }
    // What the match says of fast mode, from the recorded keys.
    void modo_rapido(bool ligado) override;
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override {
        saida_.tocar(qual, vol, pan, freq, repetir);
    }
    void mensagem(const char* texto) override { saida_.mensagem(texto); }
    void mostrar(BITMAP* quadro) override { saida_.mostrar(quadro); }
    bool apertada(tecla t) override;

    // Every answer has been given.
    bool terminou() const { return pos_ >= g_.respostas.size(); }
    // The match went past the end of a recording its program never finished.
    bool passou_do_fim() const { return passou_do_fim_; }

private:
    void aplicar_ritmo();

    const gravacao& g_;
    plataforma& saida_;
    bool ritmo_gravado_;     // false: as fast as the machine goes
    bool rapido_gravado_ = false;
    int vezes_;
    std::size_t pos_ = 0;
    bool passou_do_fim_ = false;
};

}  // namespace jogo
