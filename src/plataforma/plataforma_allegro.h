// The program's platform: the game's time paced on the machine's monotonic clock, the
// library's samples, keys and screen, and the desktop's message box.
#pragma once

#include "core/compasso.h"
#include "core/plataforma.h"
#include "plataforma/caixa.h"

namespace jogo {

struct janela;

// The machine's monotonic clock, sleeping to a moment rather than spinning on it.
class relogio_da_maquina : public relogio_real {
public:
    long long agora_us() override;
    void dormir_ate(long long us) override;
};

class plataforma_allegro : public plataforma {
public:
    explicit plataforma_allegro(bool com_som);

    // The window whose samples it plays and whose buffer it shows: set before a match.
    void usar_janela(janela& j) { janela_ = &j; }

    void esperar_tique() override;
    void esperar_parado() override { compasso_.esperar_parado(); }
    bool em_dia() override { return em_dia_; }
    void ritmo(int vezes) override { compasso_.ritmo(vezes); }
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override;
    void abrir_mensagem(const char* texto) override;
    bool mensagem_aberta() override;
    void fechar_mensagem() override { caixa_.fechar(); }
    void mostrar(BITMAP* quadro) override;
    bool apertada(tecla t) override;

private:
    janela* janela_ = nullptr;
    bool com_som_;
    relogio_da_maquina maquina_;
    compasso compasso_{maquina_};
    bool em_dia_ = true;
    caixa_de_mensagem caixa_;
    bool caixa_aberta_ = false;  // a box was opened and not yet seen closed
};

}  // namespace jogo
