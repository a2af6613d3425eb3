// Shared by the generator's tests: a default tree made once into a temporary folder,
// and small readers of its files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arquivos_teste.h"
#include "gerador.h"
#include "plataforma_teste.h"

namespace jogo {

inline std::filesystem::path pasta_temporaria(const std::string& nome) {
    auto p = std::filesystem::temp_directory_path() / (nome + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// Made on first use, removed when the test program ends.
inline const std::filesystem::path& arvore_de_teste() {
    struct arvore {
        std::filesystem::path raiz;
        arvore() : raiz(pasta_temporaria("gerador_arvore")) {
            allegro_sem_tela();
            gerador::gerar_arvore(raiz.string());
        }
        ~arvore() { std::filesystem::remove_all(raiz); }
    };
    static arvore a;
    return a.raiz;
}

// The league files' grammar: tokens separated by any whitespace.
inline std::vector<std::string> ler_tokens(const std::filesystem::path& p) {
    std::istringstream s(ler_bytes(p));
    std::vector<std::string> t;
    std::string w;
    while (s >> w) t.push_back(w);
    return t;
}

// A file of whole numbers only (the fixture), as numbers.
inline std::vector<int> ler_numeros(const std::filesystem::path& p) {
    std::vector<int> v;
    for (const std::string& w : ler_tokens(p)) v.push_back(std::stoi(w));
    return v;
}

}  // namespace jogo
