// The virtual platform: the game's time moves only when the frame waits for its tick,
// firing the timer callbacks as its milliseconds pass, and a virtual real clock keeps
// the pace as the window's does, with records of the sounds and message boxes. The
// program plays headless matches on it; the tests play on it too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/compasso.h"
#include "core/plataforma.h"
#include "core/relogio_de_jogo.h"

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

    // `tique_us`: the step of the frame clock; the program's is 1/64 s.
    explicit plataforma_virtual(int tique_us = TIQUE_US) : jogo_(tique_us), compasso_(*this) {}

    int relogio() override { return jogo_.ms(); }
    void esperar_tique() override;
    void esperar_parado() override;
    bool em_dia() override { return em_dia_; }
    void instalar_temporizador(std::function<void()> funcao, int periodo_ms,
                               std::function<void(int)> varias = nullptr) override {
        jogo_.instalar(funcao, periodo_ms, varias);
    }
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    // Recorded, then closed at once, as a user would close it.
    void mensagem(const char* texto) override;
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

    // Moves the game's time on, firing every timer that falls due on the way: for
    // tests of the timers alone, outside a frame.
    void avancar_us(long long us) { jogo_.avancar_us(us); }
    void avancar_ms(int ms) { avancar_us(ms * 1000LL); }

    int quantos(amostra qual) const;

    long long tempo_de_jogo_us() const { return jogo_.agora_us; }

    long long real_us = 0;          // the virtual real clock: ticks waited for, frames' work
    long long custo_quadro_us = 0;  // the real time drawing a frame takes, charged at each screen copy
    bool rapido = false;            // what the frame last said of fast mode
    int quadros_mostrados = 0;
    int esperas_paradas = 0;        // ticks of real time play stood still
    std::vector<som> sons;
    std::vector<std::string> mensagens;
    std::function<void()> ao_mostrar;   // runs after each screen copy (keys, checks)
    std::function<void()> ao_mensagem;  // runs while a message box is open

private:
    long long agora_us() override { return real_us; }
    void dormir_ate(long long us) override {
        if (us > real_us) real_us = us;
    }

    relogio_de_jogo jogo_;
    compasso compasso_;
    bool em_dia_ = true;
    bool teclas_[NUM_TECLAS] = {};
};

}  // namespace jogo
