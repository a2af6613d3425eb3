// A recording's answers given back to the match, in the order it asks.
#include "core/reprodutor.h"

namespace jogo {

reprodutor::reprodutor(const gravacao& g, plataforma& saida, bool ritmo_gravado, int vezes)
    : g_(g), saida_(saida), ritmo_gravado_(ritmo_gravado), vezes_(vezes < 1 ? 1 : vezes) {
    aplicar_ritmo();
}

void reprodutor::aplicar_ritmo() {
    saida_.ritmo(ritmo_gravado_ ? (rapido_gravado_ ? VEZES_MODO_RAPIDO : 1) * vezes_ : 0);
}

void reprodutor::modo_rapido(bool ligado) {
    if (ligado == rapido_gravado_) return;
    rapido_gravado_ = ligado;
    aplicar_ritmo();
}

// The viewer's keypad keys are read once a frame, where the frame waits for its tick.
void reprodutor::esperar_tique() {
    if (saida_.apertada(tecla::mais_numerico) && ritmo_gravado_) {
        ritmo_gravado_ = false;
        aplicar_ritmo();
    }
    if (saida_.apertada(tecla::menos_numerico) && !ritmo_gravado_) {
        ritmo_gravado_ = true;
        aplicar_ritmo();
    }
    saida_.esperar_tique();
}

bool reprodutor::apertada(tecla t) {
    if (t == tecla::esc && saida_.apertada(tecla::esc)) return true;  // the viewer ends it
    if (terminou()) {
        if (g_.completa)
            throw erro_gravacao("the recording ends where the match asks about a key (it was made by other rules, "
                                "or is corrupt)");
        // Its program was stopped here: the match ends at its next look at Escape.
        passou_do_fim_ = true;
        return t == tecla::esc;
    }
    const unsigned char b = g_.respostas[pos_++];
    if (tecla_da_resposta(b) != static_cast<int>(t))
        throw erro_gravacao("the recording holds another answer where the match asks about a key (it was made by "
                            "other rules, or is corrupt)");
    return b & 1;
}

}  // namespace jogo
