// The virtual platform: a clock that advances only when asked and fires the timer
// callbacks as its milliseconds pass, with records of the sounds and message boxes.
// The program plays headless matches on it; the tests play on it too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/agenda.h"
#include "core/plataforma.h"

namespace jogo {

class plataforma_virtual : public plataforma {
public:
    struct som {
        amostra qual;
        int vol, pan, freq;
        bool repetir;
        int quadro;  // frames shown before it was started
        long long us;
    };

    // `tique_us`: the step of the frame clock; the program's is 1/64 s.
    explicit plataforma_virtual(int tique_us = TIQUE_US) : tique_us(tique_us) {}

    int relogio() override;
    void esperar_tique(int desde) override;
    void instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int vezes) = nullptr) override;
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    // Recorded, then closed at once, as a user would close it.
    void mensagem(const char* texto) override;
    void mostrar(BITMAP* quadro) override;
    bool apertada(tecla t) override { return teclas_[static_cast<int>(t)]; }
    // Its clock always steps a tick at each wait: fast mode changes nothing but this note.
    void modo_rapido(bool ligado) override { rapido = ligado; }

    void apertar(tecla t, bool apertada = true) { teclas_[static_cast<int>(t)] = apertada; }
    void soltar_teclas() {
        for (bool& t : teclas_) t = false;
    }

    // Moves the virtual clock on, firing every timer that falls due on the way.
    void avancar_us(long long us);
    void avancar_ms(int ms) { avancar_us(ms * 1000LL); }

    int quantos(amostra qual) const;

    const int tique_us;
    long long agora_us = 0;
    long long custo_quadro_us = 0;  // virtual work of a frame, charged at each screen copy
    bool rapido = false;            // what the frame last said of fast mode
    int quadros_mostrados = 0;
    std::vector<som> sons;
    std::vector<std::string> mensagens;
    std::function<void()> ao_mostrar;   // runs after each screen copy (keys, checks)
    std::function<void()> ao_mensagem;  // runs while a message box is open

private:
    agenda temporizadores_;
    bool teclas_[NUM_TECLAS] = {};
};

}  // namespace jogo
