// A small valid league written by the tests into a temporary directory.
#include "estado_teste.h"
#include "liga_teste.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/partida.h"
#include "data/carregar.h"

namespace jogo {

namespace fs = std::filesystem;

// Builds a league as text records in memory, writes it as six files under data/config in a
// temporary folder of its own, and has the loader read it into the shared pt and lg. A test edits
// the records between construction and carregar or erro, which both write the files afresh before
// loading. Every record is followed by the separator, the last one too, so trocar_token has to
// take one off.
std::string juntar(const std::vector<std::string>& registros, const char* separador) {
    std::string s;
    for (const std::string& r : registros) s += r + separador;
    return s;
}

// Distinct values per field, so a field read into the wrong place shows. Club k (cod k + 1)
// has players k * 20 + 1.. k * 20 + 20 and keepers 721 + 3k.. 723 + 3k.
liga_teste::liga_teste() {
    for (int i = 0; i < 40; ++i)
        times.push_back(std::to_string(i + 1) + " Clube_" + std::to_string(i) + " C" + std::to_string(i % 10) +
                        "X 1 5000 " + std::to_string(i % 38) + " mini/" + std::to_string(i) + ".bmp escudos/" +
                        std::to_string(i) + ".bmp clRed clWhite clBlue 2");
    // Twenty players a club: i = 20 gives player 21 of club code 2, the first away starter in
    // `lista`. Change this numbering and `lista` must follow.
    for (int i = 0; i < 800; ++i)
        jogadores.push_back(std::to_string(i + 1) + " Jogador_" + std::to_string(i + 1) +
                            " 1 2 3 4 5 6 " + std::to_string(i % 99 + 1) +
                            " 80 11 12 13 14 15 16 17 18 19 20 " + std::to_string(i % 3) + " " +
                            std::to_string(i / 20 + 1));
    // Three keepers a club, numbered on from player 720: i = 3 gives 724 of club code 2, the away
    // keeper in `lista`.
    for (int i = 0; i < 120; ++i)
        goleiros.push_back(std::to_string(i + 721) + " Goleiro_" + std::to_string(i + 721) + " 1 2 3 4 5 6 " +
                           std::to_string(i % 3 + 1) + " 80 1,90 12 13 14 15 16 17 " + std::to_string(i / 3 + 1));
    for (int i = 0; i < 38; ++i)
        estadios.push_back(std::to_string(i + 1) + " Estadio_" + std::to_string(i) + " Cidade_" +
                           std::to_string(i) + " 30000 12.5");
    player = "7 55 Tecnico_Bom 80";
    // Clubs 0 and 1, formation 0, a keeper and ten starters a side.
    lista = "0 1 0 0 1 1 10 10\n721\n1 2 3 4 5 6 7 8 9 10\n724\n21 22 23 24 25 26 27 28 29 30\n";

    // mkdtemp writes the folder's real name over the XXXXXX, hence a string it can modify. If it
    // fails, the throw skips the destructor, but no folder exists yet to remove.
    std::string modelo = (fs::temp_directory_path() / "liga_teste_XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("no temporary directory");
    raiz = modelo;
    fs::create_directories(raiz + "/data/config");
}

liga_teste::~liga_teste() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code e;
    fs::remove_all(raiz, e);
}

void liga_teste::trocar_token(std::string& registro, int t, const std::string& novo) {
    std::istringstream in(registro);
    std::vector<std::string> tokens;
    for (std::string s; in >> s;) tokens.push_back(s);
    // at() throws when t is 0 or past the last token, so a wrong position stops the test.
    tokens.at(t - 1) = novo;
    registro = juntar(tokens, " ");
    registro.pop_back();
}

void liga_teste::gravar_arquivo(const std::string& nome, const std::string& conteudo) const {
    std::ofstream f(raiz + "/data/config/" + nome, std::ios::binary | std::ios::trunc);
    f << conteudo;
}

// Rewrites all six files, so text put under one of these names by gravar_arquivo is lost at the
// next carregar or erro.
void liga_teste::gravar() const {
    gravar_arquivo("times.txt", juntar(times));
    gravar_arquivo("jogadores.txt", juntar(jogadores));
    gravar_arquivo("goleiros.txt", juntar(goleiros));
    gravar_arquivo("estadios.txt", juntar(estadios));
    gravar_arquivo("player.txt", player + "\n");
    gravar_arquivo("lista.txt", lista);
}

void liga_teste::carregar() const {
    gravar();
    try {
        carregar_de(pt, lg, raiz);
    } catch (const erro_dados& e) {
        // Not fatal: the test goes on after a refusal.
        ADD_FAILURE() << "refused: " << e.what();
    }
}

std::string liga_teste::erro() const {
    gravar();
    try {
        carregar_de(pt, lg, raiz);
    } catch (const erro_dados& e) {
        std::string m = e.what();
        std::string prefixo = raiz + "/";
        // The folder's name differs on each run; without it the message can be compared with fixed
        // text.
        if (m.compare(0, prefixo.size(), prefixo) == 0) m.erase(0, prefixo.size());
        return m;
    }
    return "";
}

}  // namespace jogo
