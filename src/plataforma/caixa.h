// The message box of the desktop, which the program can close.
#pragma once

#include <string>
#include <sys/types.h>

namespace jogo {

// A box with one OK button (Return closes it), open beside the window while the program
// goes on asking whether it is still open. Where no box can be shown, the text goes to
// standard error instead and no box is open.
class caixa_de_mensagem {
public:
    caixa_de_mensagem() = default;
    ~caixa_de_mensagem() { fechar(); }
    caixa_de_mensagem(const caixa_de_mensagem&) = delete;
    caixa_de_mensagem& operator=(const caixa_de_mensagem&) = delete;

    void abrir(const char* texto);
    // Still open: the user has not closed it.
    bool aberta();
    // Closes it if it is open.
    void fechar();

private:
    pid_t pid_ = -1;
    std::string texto_;
};

}  // namespace jogo
