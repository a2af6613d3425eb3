// make fixture: the day's match between two clubs of the league, squads read by the game's own reader.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/numero.h"
#include "data/achar_clube.h"
#include "data/carregar.h"
#include "data/formacao.h"
#include "data/formato.h"
#include "data/latin1.h"
#include "data/leitura.h"
#include "elenco.h"
#include "escrita.h"
#include "gerador.h"

namespace fs = std::filesystem;

namespace gerador {

namespace {

struct erro_partida : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A club or formation asked for that the league does not have: a wrong command line.
struct erro_pedido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int numero(const std::string& texto, jogo::faixa f, const std::string& o_que, const char* explicacao) {
    long long v = 0;
    if (!jogo::ler_inteiro(texto.c_str(), f.minimo, f.maximo, v))
        throw erro_pedido("bad " + o_que + " '" + texto + "': give a number from " + std::to_string(f.minimo) +
                           " to " + std::to_string(f.maximo) + explicacao);
    return static_cast<int>(v);
}

int formacao(const std::string& texto, const char* lado) {
    return numero(texto, jogo::FAIXA_FORMACAO, std::string(lado) + " formation",
                  " (0 3-4-3, 1 4-4-2, 2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1)");
}

// The clubs, players and keepers as the match would read them, into the game's tables;
// the club file's warnings.
std::vector<std::string> ler_elencos(jogo::liga& lg, const std::string& raiz) {
    jogo::tabelas_zerar(lg);
    std::vector<std::string> avisos = jogo::ler_times(lg, jogo::arquivo_config(raiz, jogo::ARQUIVO_TIMES));
    jogo::ler_jogadores(lg, jogo::arquivo_config(raiz, jogo::ARQUIVO_JOGADORES));
    jogo::ler_goleiros(lg, jogo::arquivo_config(raiz, jogo::ARQUIVO_GOLEIROS));
    return avisos;
}

// The refusal, and that nothing was changed: after the reason's last line.
void recusar(std::ostream& erros, const std::string& motivo) {
    erros << "gerar_dados --fixture: " << motivo
          << (motivo.find('\n') == std::string::npos ? "; the fixture was not changed\n"
                                                     : "\nthe fixture was not changed\n");
}

escalacao elenco(const jogo::liga& lg, int clube, int formacao) {
    try {
        return jogo::escalar_clube(lg, clube, formacao);
    } catch (const std::runtime_error& e) {
        throw erro_partida(e.what());
    }
}

}  // namespace

int trocar_partida(const std::string& raiz, const std::string& home, const std::string& away,
                   const std::string& formacao_home, const std::string& formacao_away, std::ostream& saida,
                   std::ostream& erros) {
    try {
        // The league is large: on the heap.
        const auto liga = std::make_unique<jogo::liga>();
        jogo::liga& lg = *liga;
        const int tat_casa = formacao(formacao_home, "home"), tat_fora = formacao(formacao_away, "away");
        for (const std::string& a : ler_elencos(lg, raiz)) erros << "gerar_dados --fixture: " << a << '\n';
        // A club as the program's --mandante takes it: its cod, abbreviation or name.
        const int casa = jogo::achar_clube(lg, home), fora = jogo::achar_clube(lg, away);
        if (casa == fora)
            throw erro_pedido("the home and away clubs are both " + jogo::latin1_para_utf8(lg.equipe[casa].nome) +
                              "; pick two different clubs");
        const std::string nova = texto_partida(
            dia_de_jogo(casa, fora, elenco(lg, casa, tat_casa), elenco(lg, fora, tat_fora), tat_casa, tat_fora));

        // Only now that the new fixture is ready is anything on disk touched.
        const fs::path cfg = fs::path(raiz) / "data" / "config";
        const fs::path lista = cfg / jogo::ARQUIVO_LISTA, copia = cfg / "lista.txt.bak";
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
        saida << "wrote " << lista.string() << ": " << jogo::latin1_para_utf8(lg.equipe[casa].nome) << " (home, "
              << jogo::nome_da_formacao(tat_casa) << ") against " << jogo::latin1_para_utf8(lg.equipe[fora].nome)
              << " (away, " << jogo::nome_da_formacao(tat_fora) << ")\n";
        return 0;
    } catch (const jogo::erro_clube& e) {
        recusar(erros, e.what());
        return 2;
    } catch (const erro_pedido& e) {
        recusar(erros, e.what());
        return 2;
    } catch (const std::exception& e) {
        recusar(erros, e.what());
        return 1;
    }
}

}  // namespace gerador
