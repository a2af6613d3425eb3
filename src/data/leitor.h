// The token reader shared by the six league files: ints, prices and words.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jogo {

// Walks one file token by token. Every refusal throws erro_dados naming the
// file, the current record and the field being read.
class leitor {
public:
    // Reads the whole file at once; `exibido` is the name the messages use.
    leitor(const std::string& caminho, const std::string& exibido);

    void registro(int numero) { registro_ = numero; }  // 1-based, for the messages

    int inteiro(const char* campo);
    int inteiro_entre(const char* campo, int minimo, int maximo);  // refused outside minimo..maximo
    float real(const char* campo);
    // Copies the word into a buffer of `capacidade` bytes; a longer word is
    // refused before anything is written.
    void palavra(const char* campo, char* destino, std::size_t capacidade);
    template <std::size_t N>
    void palavra(const char* campo, char (&destino)[N]) {
        palavra(campo, destino, N);
    }

    [[noreturn]] void recusar(const std::string& campo, const std::string& motivo) const;

private:
    std::string proximo(const char* campo);  // the next token, refused at the end of the file

    std::string exibido_;
    std::vector<char> texto_;
    std::size_t pos_ = 0;
    int registro_ = 1;
};

// "<file>: record <n>, field <campo>: <motivo>"
std::string mensagem_dados(const std::string& arquivo, int registro, const std::string& campo,
                           const std::string& motivo);

// "<valor> is out of range <minimo>..<maximo>"
std::string fora_da_faixa(int valor, int minimo, int maximo);

// The word as the messages quote it: cut short when long.
std::string citar(const std::string& palavra);

}  // namespace jogo
