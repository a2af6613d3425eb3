// The token reader shared by the six league files: ints, prices and words.
#pragma once

#include <climits>
#include <cstddef>
#include <string>

namespace jogo {

// The values a number field accepts, both ends included.
struct faixa {
    int minimo, maximo;
};
constexpr faixa QUALQUER{INT_MIN, INT_MAX};
constexpr faixa NAO_NEGATIVO{0, INT_MAX};

// Walks one file token by token. Every refusal throws erro_dados naming the
// file, the current record and the field being read.
//
// A file that is well-formed UTF-8 and not plain ASCII (as most editors save
// today) has its words turned into the Latin-1 the font draws; any other file
// is Latin-1 already, byte for byte.
class leitor {
public:
    // Reads the whole file at once (data/arquivo_da_liga.h: a regular file, not too large);
    // `exibido` is the name the messages use.
    leitor(const std::string& caminho, const std::string& exibido);

    void registro(int numero) { registro_ = numero; }  // 1-based, for the messages
    // Records of `n` fields. Line breaks carry no meaning, but where the file is laid out one
    // record a line (as the generator and most people write it), a refusal that follows a line
    // short of or beyond `n` fields names that line: a dropped field shifts every field after
    // it, and the field refused is seldom the one missing.
    void campos_por_registro(int n) { campos_ = n; }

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

    // The fields of a record as data/formato.h lists them.
    void operator()(const char* campo, int& valor, faixa f = QUALQUER) {
        valor = inteiro_entre(campo, f.minimo, f.maximo);
    }
    void operator()(const char* campo, float& valor, faixa f);
    template <std::size_t N>
    void operator()(const char* campo, char (&destino)[N]) {
        palavra(campo, destino, N);
    }
    // `quantos` codes named <nome>[0], <nome>[1]...
    template <std::size_t N>
    void lista(const char* nome, int (&codigos)[N], int quantos, faixa f) {
        for (int i = 0; i < quantos; ++i) {
            const std::string campo = std::string(nome) + "[" + std::to_string(i) + "]";
            codigos[i] = inteiro_entre(campo.c_str(), f.minimo, f.maximo);
        }
    }
    void fim_de_linha() {}  // line breaks carry no meaning to the reader

    [[noreturn]] void recusar(const std::string& campo, const std::string& motivo) const;

private:
    std::string proximo(const char* campo);  // the next token, refused at the end of the file
    // "<file>: line L, record R has K fields, N expected (...)" for the first such line before
    // the point reached, or "" where the file is not laid out one record a line.
    std::string linha_fora_do_formato() const;

    std::string exibido_;
    std::string texto_;
    std::size_t pos_ = 0;
    std::size_t inicio_ = 0;  // past a byte order mark
    int registro_ = 1;
    int campos_ = 0;  // 0: records of no fixed size
    bool utf8_ = false;
};

// "<file>: record <n>, field <campo>: <motivo>"
std::string mensagem_dados(const std::string& arquivo, int registro, const std::string& campo,
                           const std::string& motivo);

// "<valor> is out of range <minimo>..<maximo>", or "<valor> is below <minimo>" for
// a range without an upper end.
std::string fora_da_faixa(int valor, int minimo, int maximo);

// The Latin-1 word as the messages quote it: in quotes, in UTF-8, its control characters
// escaped and cut short when long (comum/mostravel.h).
std::string citar(const std::string& palavra);

}  // namespace jogo
