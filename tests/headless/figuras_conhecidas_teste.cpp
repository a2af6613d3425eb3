// Named pictures of one match, held to the fingerprints they had when they were last
// looked at: a change of the picture itself (a colour, a place, a text) fails here
// with the moment named, and the picture is saved in the build's artefacts for a look.
// After a deliberate change of the picture, look at the saved pictures and put their
// new fingerprints in the table.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "estado_teste.h"
#include "arquivos_teste.h"
#include "conferir_desenho.h"
#include "pixels_teste.h"
#include "core/partida.h"
#include "quadro/partida_sem_tela.h"
#include "plataforma_teste.h"
#include "present/recursos.h"
#include "quadro/quadro.h"

namespace jogo {
namespace {

struct figura_conhecida {
    const char* nome;
    std::uint64_t impressao;
};

// Seed 6 on the default league, which scores in the 22nd minute: the first frame of
// play, the goal, the tenth picture of its replay, a pause two minutes later, and the
// screen behind the half-time box.
constexpr figura_conhecida FIGURAS[] = {
    {"kick_off", 0x1687d7c49054770ull}, {"goal", 0xe7eea5f661a97411ull},      {"replay", 0x6146082dc293e386ull},
    {"pause", 0x873ce08bdb072e88ull},    {"half_time", 0x2dfeb26ea42caf34ull},
};

std::uint64_t esperada(const std::string& nome) {
    for (const figura_conhecida& f : FIGURAS)
        if (nome == f.nome) return f.impressao;
    return 0;
}

std::string arquivo(const std::string& nome) {
    const std::filesystem::path pasta = pasta_do_build() / "artefatos";
    std::filesystem::create_directories(pasta);
    return (pasta / ("figura_" + nome + ".bmp")).string();
}

TEST(FigurasConhecidas, NamedPicturesOfAMatchKeepTheirFingerprints) {
    plataforma_teste p;
    montar_partida(pt, vis, lg, p, 6);
    conferente_do_desenho conferir;
    std::map<std::string, std::uint64_t> vistas;
    // The screen at a named moment, the first time it comes; saved when it changed.
    const auto ver = [&](const char* nome) {
        if (vistas.count(nome)) return;
        vistas[nome] = impressao(conferir.tela);
        if (vistas[nome] != esperada(nome)) save_bitmap(arquivo(nome).c_str(), conferir.tela, nullptr);
    };
    bool gol = false, pausar = false;
    int neste_quadro = 0;  // pictures shown by the frame running: more than one is a replay
    p.ao_mostrar = [&] {
        conferir();
        if (++neste_quadro == 10 && gol) ver("replay");
        if (pausar) {  // the pause picture comes first in the frame after P
            ver("pause");
            p.apertar(tecla::p, false);
            p.apertar(tecla::c);
            pausar = false;
        }
    };
    p.ao_mensagem = [&] { ver("half_time"); };

    for (int n = 0; n < 200000 && !vistas.count("half_time"); ++n) {
        neste_quadro = 0;
        ASSERT_TRUE(quadro(vis, pt));
        p.apertar(tecla::c, false);
        if (pt.lancamento != lance::saida) ver("kick_off");  // the first frame of play
        if (pt.golaco && !gol) {
            gol = true;
            ver("goal");
        }
        if (gol && !vistas.count("pause") && !pausar && !pt.golaco && !vis.replay_pedido && pt.min >= 5) {
            pausar = true;
            p.apertar(tecla::p);
        }
    }
    desmontar_partida(pt, vis);
    EXPECT_EQ(conferir.falha, "");
    EXPECT_GT(conferir.conferidos, 5000);

    for (const figura_conhecida& f : FIGURAS) {
        SCOPED_TRACE(f.nome);
        ASSERT_TRUE(vistas.count(f.nome)) << "the moment never came";
        EXPECT_EQ(vistas[f.nome], f.impressao)
            << "the picture changed (saved as " << arquivo(f.nome) << "); its fingerprint is now 0x" << std::hex
            << vistas[f.nome] << "ull";
    }
}

}  // namespace
}  // namespace jogo
