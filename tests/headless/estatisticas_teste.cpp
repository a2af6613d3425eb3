// make stats as a user runs it: one table at the program's tick, each figure under the
// name the result line gives it, the figures those of the matches it plays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "estado_teste.h"
#include "arquivos_teste.h"
#include "data/carregar.h"
#include "liga_teste.h"
#include "quadro/partida_sem_tela.h"

namespace jogo {
namespace {

struct linha_medida {
    std::string nome;
    double media = 0;
    int menor = 0, maior = 0;
};

// The tool run in the league's folder for `partidas` matches: its table's rows; its
// standard error in `erros`.
std::vector<linha_medida> rodar_estatisticas(const liga_teste& liga, int partidas, std::string& titulo,
                                             std::string& erros) {
    const std::string saida = liga.raiz + "/estatisticas.txt", err = liga.raiz + "/erros.txt";
    const std::string comando = "cd '" + liga.raiz + "' && '" + programa_do_build("estatisticas") + "' " +
                                std::to_string(partidas) + " >'" + saida + "' 2>'" + err + "'";
    const int s = std::system(comando.c_str());
    EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << s;
    erros = ler_bytes(err);
    std::vector<linha_medida> linhas;
    std::istringstream in(ler_bytes(saida));
    for (std::string l; std::getline(in, l);) {
        if (l.empty()) continue;
        if (l[0] != ' ') {
            titulo += l + "\n";
            continue;
        }
        linha_medida m;
        std::istringstream campos(l);
        campos >> m.nome;
        if (m.nome == "per") continue;  // the columns' heading
        campos >> m.media >> m.menor >> m.maior;
        linhas.push_back(m);
    }
    return linhas;
}

TEST(Estatisticas, OneTableAtTheProgramsTickNamedAsTheResultLine) {
    liga_teste liga;
    liga_teste::trocar_token(liga.times[1], 9, "clPurpleish");
    liga.gravar();
    std::string titulo, erros;
    const std::vector<linha_medida> linhas = rodar_estatisticas(liga, 3, titulo, erros);

    // The frames of the old pace are gone: one table, at 1/64 s.
    EXPECT_EQ(titulo, "the day's fixture, 1/64 s frames (the program's tick), 3 matches\n");
    std::vector<std::string> nomes;
    for (const linha_medida& m : linhas) nomes.push_back(m.nome);
    EXPECT_EQ(nomes, (std::vector<std::string>{"gols", "chutes", "passes", "passes_errados", "desarmes", "impedimentos",
                                               "chute_fora", "trave", "defesas", "posse", "quadros"}));

    // The league's warning is said once, not once a match.
    EXPECT_EQ(std::count(erros.begin(), erros.end(), '\n'), 1) << erros;
    EXPECT_EQ(erros.rfind("estatisticas: data/config/times.txt: record 2, field cor1: \"clPurpleish\"", 0), 0u)
        << erros;

    // The same three matches played here: seeds 1 to 3 of the day's fixture.
    ler_liga(lg, liga.raiz);
    const partida_do_dia dia = ler_partida_do_dia(liga.raiz);
    std::vector<int> gols, chutes, posse;
    for (unsigned semente = 1; semente <= 3; ++semente) {
        opcoes_partida o;
        o.semente = semente;
        o.partida = &dia;
        const resultado_partida r = jogar_sem_tela(pt, lg, o);
        gols.push_back(r.placar[0] + r.placar[1]);
        chutes.push_back(r.painel[0].chutes + r.painel[1].chutes);
        posse.push_back(r.painel[0].posse);
    }
    const auto conferir = [&](const std::string& nome, const std::vector<int>& v) {
        const auto m = std::find_if(linhas.begin(), linhas.end(), [&](const linha_medida& l) { return l.nome == nome; });
        ASSERT_NE(m, linhas.end()) << nome;
        EXPECT_EQ(m->menor, *std::min_element(v.begin(), v.end())) << nome;
        EXPECT_EQ(m->maior, *std::max_element(v.begin(), v.end())) << nome;
        EXPECT_NEAR(m->media, (v[0] + v[1] + v[2]) / 3.0, 0.005) << nome;
    };
    conferir("gols", gols);
    conferir("chutes", chutes);
    conferir("posse", posse);
}

}  // namespace
}  // namespace jogo
