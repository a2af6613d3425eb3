// make fixture: the day's match between two clubs of the league, squads from the league files.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "elenco.h"
#include "gerador.h"
#include "liga.h"

namespace fs = std::filesystem;

namespace jogo {

namespace {

struct erro_partida : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool inteiro(const std::string& s, long& valor) {
    if (s.empty()) return false;
    char* fim = nullptr;
    errno = 0;
    valor = std::strtol(s.c_str(), &fim, 10);
    return errno == 0 && *fim == '\0';
}

// The league files are whitespace-separated tokens; records follow each other without
// separators, so a table is so many tokens a record.
std::vector<std::string> tokens(const fs::path& arquivo, size_t registros, size_t por_registro) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) throw erro_partida("cannot read " + arquivo.string() + " (run `make data` first)");
    std::vector<std::string> t;
    std::string palavra;
    while (t.size() < registros * por_registro && f >> palavra) t.push_back(palavra);
    if (t.size() < registros * por_registro)
        throw erro_partida(arquivo.string() + " holds " + std::to_string(t.size() / por_registro) +
                           " whole records; " + std::to_string(registros) + " expected");
    return t;
}

int campo(const std::vector<std::string>& t, size_t registro, size_t por_registro, size_t indice,
          const fs::path& arquivo) {
    long v;
    if (!inteiro(t[registro * por_registro + indice], v) || v < INT_MIN || v > INT_MAX)
        throw erro_partida(arquivo.string() + ": record " + std::to_string(registro + 1) + " has '" +
                           t[registro * por_registro + indice] + "' where a number belongs");
    return static_cast<int>(v);
}

int indice_clube(const std::string& texto, const char* lado) {
    long v;
    if (!inteiro(texto, v) || v < 0 || v >= CLUBES)
        throw erro_partida(std::string("bad ") + lado + " club index '" + texto + "': give a number from 0 to " +
                           std::to_string(CLUBES - 1) + " (the club's line in times.txt, counting from 0)");
    return static_cast<int>(v);
}

}  // namespace

int trocar_partida(const std::string& raiz, const std::string& home, const std::string& away,
                   std::ostream& saida, std::ostream& erros) {
    try {
        const int casa = indice_clube(home, "home"), fora = indice_clube(away, "away");
        if (casa == fora) throw erro_partida("the home and away clubs are both " + home + "; pick two different clubs");

        const fs::path cfg = fs::path(raiz) / "data" / "config";
        const auto times = tokens(cfg / "times.txt", CLUBES, 12);
        const auto jog = tokens(cfg / "jogadores.txt", 800, 22);
        const auto gol = tokens(cfg / "goleiros.txt", 120, 18);

        std::vector<atleta> linha, goleiros;
        for (size_t p = 0; p < 800; ++p) {
            auto c = [&](size_t i) { return campo(jog, p, 22, i, cfg / "jogadores.txt"); };
            linha.push_back({c(0), c(21), c(20), c(9) + c(15) + c(18)});
        }
        for (size_t p = 0; p < 120; ++p) {
            auto c = [&](size_t i) { return campo(gol, p, 18, i, cfg / "goleiros.txt"); };
            goleiros.push_back({c(0), c(17), 0, c(13) + c(14)});
        }
        auto elenco = [&](int clube) {
            try {
                return escalar(campo(times, clube, 12, 0, cfg / "times.txt"), linha, goleiros);
            } catch (const erro_partida&) {
                throw;
            } catch (const std::runtime_error& e) {
                throw erro_partida("club " + std::to_string(clube) + " (" + times[clube * 12 + 1] + ") " + e.what());
            }
        };
        const std::string nova = texto_lista(casa, fora, elenco(casa), elenco(fora));

        // Only now that the new fixture is ready is anything on disk touched.
        const fs::path lista = cfg / "lista.txt", copia = cfg / "lista.txt.bak";
        if (fs::exists(lista)) {
            fs::copy_file(lista, copia, fs::copy_options::overwrite_existing);
            saida << "kept the previous fixture in " << copia.string() << '\n';
        }
        const fs::path provisorio = cfg / "lista.txt.tmp";
        {
            std::ofstream f(provisorio, std::ios::binary);
            f << nova;
            if (!f) throw erro_partida("cannot write " + provisorio.string());
        }
        fs::rename(provisorio, lista);
        saida << "wrote " << lista.string() << ": " << times[casa * 12 + 1] << " (home) against "
              << times[fora * 12 + 1] << " (away)\n";
        return 0;
    } catch (const std::exception& e) {
        erros << "gerar_dados --fixture: " << e.what() << "; the fixture was not changed\n";
        return 1;
    }
}

}  // namespace jogo
