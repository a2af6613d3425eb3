// The virtual platform: a virtual real clock keeps the pace as the window's does, with
// records of the sounds, pictures and message boxes, and the keys a test holds. Tests
// watch a match through it as the window's viewer would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/compasso.h"
#include "core/plataforma.h"

namespace jogo {

class plataforma_virtual : public plataforma, private relogio_real {
public:
    struct som {
        amostra qual;
        int vol, pan, freq;
        bool repetir;
        int quadro;  // frames shown before it was started
        long long us;
    };

    plataforma_virtual() : compasso_(*this) {}

    void esperar_tique() override;
    void esperar_parado() override;
    bool em_dia() override { return em_dia_; }
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    // Recorded, then closed at once, as a user would close it.
    void abrir_mensagem(const char* texto) override;
    void mostrar(BITMAP* quadro) override;
    bool apertada(tecla t) override { return teclas_[static_cast<int>(t)]; }
    void modo_rapido(bool ligado) override {
        rapido = ligado;
        plataforma::modo_rapido(ligado);
    }
    void ritmo(int vezes) override { compasso_.ritmo(vezes); }

    void apertar(tecla t, bool apertada = true) { teclas_[static_cast<int>(t)] = apertada; }
    void soltar_teclas() {
        for (bool& t : teclas_) t = false;
    }

    int quantos(amostra qual) const;

    // The game's time the viewer has waited for: a tick each esperar_tique.
    long long tempo_de_jogo_us() const { return tiques_ * static_cast<long long>(TIQUE_US); }

    long long real_us = 0;          // the virtual real clock: ticks waited for, frames' work
    long long custo_quadro_us = 0;  // the real time drawing a frame takes, charged at each screen copy
    bool rapido = false;            // what the frame last said of fast mode
    int quadros_mostrados = 0;
    int esperas_paradas = 0;        // ticks of real time play stood still
    std::vector<som> sons;
    std::vector<std::string> mensagens;
    std::function<void()> ao_mostrar;   // runs after each screen copy (keys, checks)
    std::function<void()> ao_mensagem;  // runs as a message box opens, before it is closed

private:
    long long agora_us() override { return real_us; }
    void dormir_ate(long long us) override {
        if (us > real_us) real_us = us;
    }

    long long tiques_ = 0;
    compasso compasso_;
    bool em_dia_ = true;
    bool teclas_[NUM_TECLAS] = {};
};

}  // namespace jogo
