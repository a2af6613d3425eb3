// The league files written in the reader's grammar, walking the reader's own field lists.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/formato.h"

namespace gerador {

// A visitor of data/formato.h that writes each field as a token: blanks between
// tokens, a line break where the format ends a line. A value the reader would
// refuse is a fault of the generator and stops it.
class escritor {
public:
    void operator()(const char* campo, const int& valor, jogo::faixa f = jogo::QUALQUER) {
        conferir(campo, valor, f);
        token(std::to_string(valor));
    }
    // Prices go out with two decimals, as money is written.
    void operator()(const char* campo, const float& valor, jogo::faixa f) {
        conferir(campo, valor, f);
        char texto[32];
        std::snprintf(texto, sizeof texto, "%.2f", valor);
        token(texto);
    }
    template <std::size_t N>
    void operator()(const char*, const char (&palavra)[N]) {
        token(palavra);
    }
    template <std::size_t N>
    void lista(const char* nome, const int (&codigos)[N], int quantos, jogo::faixa f) {
        for (int i = 0; i < quantos; ++i) (*this)(nome, codigos[i], f);
        fim_de_linha();
    }
    void fim_de_linha() {
        if (!linha_vazia_) texto_ += '\n';
        linha_vazia_ = true;
    }
    const std::string& texto() const { return texto_; }

private:
    template <typename T>
    static void conferir(const char* campo, T valor, jogo::faixa f) {
        if (valor < f.minimo || valor > f.maximo)
            throw std::logic_error(std::string("a value the reader refuses in field ") + campo);
    }
    void token(const std::string& t) {
        if (!linha_vazia_) texto_ += ' ';
        texto_ += t;
        linha_vazia_ = false;
    }

    std::string texto_;
    bool linha_vazia_ = true;
};

// A whole table, one record a line.
template <typename R>
std::string texto_tabela(const std::vector<R>& registros) {
    escritor e;
    for (R r : registros) {  // a copy: the field lists take records to fill
        jogo::campos(r, e);
        e.fim_de_linha();
    }
    return e.texto();
}

inline std::string texto_registro(jogo::players p) {
    escritor e;
    jogo::campos(p, e);
    e.fim_de_linha();
    return e.texto();
}

inline std::string texto_partida(jogo::partida_do_dia p) {
    escritor e;
    jogo::campos(p, e);
    return e.texto();
}

}  // namespace gerador
