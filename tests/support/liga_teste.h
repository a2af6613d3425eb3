// A small valid league written by the tests into a temporary directory.
#pragma once

#include <string>
#include <vector>

namespace jogo {

// Every record starts valid; a test changes the records or tokens it is about,
// then loads the league or asks for the refusal.
struct liga_teste {
    std::vector<std::string> times, jogadores, goleiros, estadios;  // one record each
    std::string player, lista;
    std::string raiz;

    liga_teste();
    ~liga_teste();
    liga_teste(const liga_teste&) = delete;
    liga_teste& operator=(const liga_teste&) = delete;

    // Record n (1-based) of a table, with its token t (1-based) replaced.
    static void trocar_token(std::string& registro, int t, const std::string& novo);

    void gravar() const;
    void gravar_arquivo(const std::string& nome, const std::string& conteudo) const;
    void carregar() const;     // writes and loads; fails the test on a refusal
    std::string erro() const;  // writes and loads; the refusal's message without the
                               // temporary directory, or "" when the league loads
};

std::string juntar(const std::vector<std::string>& registros, const char* separador = "\n");

}  // namespace jogo
