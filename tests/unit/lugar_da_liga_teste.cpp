// The league's folder is found, never entered: the working directory stays the user's, so
// the files he names on the command line are where he typed them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/carregar.h"
#include "data/lugar_da_liga.h"

namespace jogo {
namespace {

namespace fs = std::filesystem;

// The tests run in the tests' league, which holds data/config/.
TEST(LugarDaLiga, TheLeaguesFolderIsFoundWithoutChangingTheWorkingDirectory) {
    const fs::path aqui = fs::current_path();
    const fs::path vazia = fs::temp_directory_path() / ("sem_liga_" + std::to_string(::getpid()));
    fs::create_directories(vazia);
    const fs::path instalado = vazia / "prefixo" / "games" / "partida";
    const struct {
        const char* caso;
        std::string pedida, executavel;
        std::string raiz;  // empty: refused with `recusa`
        std::string recusa;
    } casos[] = {
        {"the working directory's", "", instalado.string(), ".", ""},
        {"-C a league", aqui.string(), instalado.string(), aqui.string(), ""},
        {"-C a league, relative", "../" + aqui.filename().string(), "", "../" + aqui.filename().string(), ""},
        {"-C a folder without one", vazia.string(), "", "", "no league found: looked for data/config/ in " + vazia.string()},
        {"-C nothing there", (vazia / "nada").string(), "", "",
         "cannot use the folder '" + (vazia / "nada").string() + "': No such file or directory"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            EXPECT_EQ(achar_liga(c.pedida, c.executavel), c.raiz);
            EXPECT_TRUE(c.recusa.empty()) << "not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.recusa), std::string::npos) << e.what();
            EXPECT_FALSE(c.recusa.empty()) << e.what();
        }
        EXPECT_EQ(fs::current_path(), aqui);
    }
    fs::remove_all(vazia);
}

// The league's pictures, sounds and crests are opened under its folder; an absolute path,
// and any path of the working directory's own league, as they are.
TEST(LugarDaLiga, APathOfTheLeagueIsUnderItsFolder) {
    const struct {
        const char *raiz, *caminho, *aberto;
    } casos[] = {
        {"/usr/share/partida", "data/sons/InGame/gol.wav", "/usr/share/partida/data/sons/InGame/gol.wav"},
        {"../liga", "data/texturas/escudos/ASA.bmp", "../liga/data/texturas/escudos/ASA.bmp"},
        {"../liga", "/home/eu/escudo.bmp", "/home/eu/escudo.bmp"},
        {".", "data/sons/InGame/gol.wav", "data/sons/InGame/gol.wav"},
        {"", "data/sons/InGame/gol.wav", "data/sons/InGame/gol.wav"},
        {"../liga", "", ""},  // a club that names no crest names none
    };
    for (const auto& c : casos) EXPECT_EQ(caminho_na_liga(c.raiz, c.caminho), c.aberto) << c.raiz << " " << c.caminho;
}

}  // namespace
}  // namespace jogo
