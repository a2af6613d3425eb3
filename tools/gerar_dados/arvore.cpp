// The default data tree: every file it holds and how each is made, written only when missing.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "figuras.h"
#include "gerador.h"
#include "liga.h"
#include "sons.h"

namespace fs = std::filesystem;

namespace gerador {

namespace {

// Each file is written beside its final name and then renamed, so an interrupted
// run leaves no half file that a later run would take for a finished one. The
// process id keeps two builds making the same tree at once out of each other's way.
fs::path provisorio_de(const fs::path& destino) {
    return destino.string() + "." + std::to_string(getpid()) + ".tmp";
}

void gravar_texto(const fs::path& destino, const std::string& conteudo) {
    const fs::path provisorio = provisorio_de(destino);
    {
        std::ofstream f(provisorio, std::ios::binary);
        f.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
        if (!f) throw std::runtime_error("cannot write " + provisorio.string());
    }
    fs::rename(provisorio, destino);
}

void gravar_figura(const fs::path& destino, BITMAP* figura) {
    const fs::path provisorio = provisorio_de(destino);
    PALETTE paleta{};
    const int erro = save_bmp(provisorio.string().c_str(), figura, paleta);
    destroy_bitmap(figura);
    if (erro != 0) throw std::runtime_error("cannot write " + provisorio.string());
    fs::rename(provisorio, destino);
}

struct arquivo {
    std::string caminho;  // relative to the root
    std::function<void(const fs::path&)> fazer;
};

arquivo texto(const std::string& caminho, std::function<std::string()> conteudo) {
    return {caminho, [conteudo](const fs::path& p) { gravar_texto(p, conteudo()); }};
}
arquivo figura(const std::string& caminho, std::function<BITMAP*()> desenho) {
    return {caminho, [desenho](const fs::path& p) { gravar_figura(p, desenho()); }};
}
arquivo som(const std::string& caminho, pcm (*sintese)()) {
    return {caminho, [sintese](const fs::path& p) { gravar_texto(p, wav(sintese())); }};
}

// The league lives in memory only while the tree is made.
std::vector<arquivo> conteudo_da_arvore(const liga_gerada& liga) {
    const std::string cfg = "data/config/", fig = "data/texturas/InGame/", snd = "data/sons/InGame/";
    std::vector<arquivo> a = {
        texto(cfg + "times.txt", [&] { return texto_times(liga); }),
        texto(cfg + "jogadores.txt", [&] { return texto_jogadores(liga); }),
        texto(cfg + "goleiros.txt", [&] { return texto_goleiros(liga); }),
        texto(cfg + "estadios.txt", [&] { return texto_estadios(liga); }),
        texto(cfg + "player.txt", [&] { return texto_player(liga); }),
        texto(cfg + "lista.txt", [&] { return texto_lista_padrao(liga); }),
        figura(fig + "back2.bmp", desenhar_fundo),
        figura(fig + "jogador.bmp", desenhar_camisa),
        figura(fig + "bola5.bmp", desenhar_bola),
        figura(fig + "impedido.bmp", desenhar_impedido),
        figura(fig + "pausado.bmp", desenhar_pausa),
    };
    for (int d = 0; d < 10; ++d)
        a.push_back(figura(fig + std::to_string(d) + ".bmp", [d] { return desenhar_digito(d); }));
    for (int q = 1; q <= 6; ++q)
        a.push_back(figura(fig + "r" + std::to_string(q) + ".bmp", [q] { return desenhar_replay(q); }));
    for (int k = 0; k < static_cast<int>(liga.clubes.size()); ++k) {
        const jogo::times& c = liga.clubes[k];
        a.push_back(figura(c.escudo, [&c, k] { return desenhar_escudo(c, k); }));
        a.push_back(figura(c.miniescudo, [&c, k] {
            BITMAP* grande = desenhar_escudo(c, k);
            BITMAP* pequeno = reduzir(grande, 30);
            destroy_bitmap(grande);
            return pequeno;
        }));
    }
    a.push_back(som(snd + "torcida.wav", som_torcida));
    a.push_back(som(snd + "fimjogo.wav", som_apito_longo));
    a.push_back(som(snd + "falta.wav", som_apito_falta));
    a.push_back(som(snd + "gol.wav", som_gol_casa));
    a.push_back(som(snd + "golfora.wav", som_gol_fora));
    a.push_back(som(snd + "bola.wav", som_chute));
    a.push_back(som(snd + "inicio.wav", som_inicio));
    a.push_back(som(snd + "rede.wav", som_rede));
    a.push_back(som(snd + "trave.wav", som_trave));
    return a;
}

// Headless: memory bitmaps, the font and BMP saving need no display. The tests may
// have started the library already.
void iniciar_allegro() {
    if (!system_driver) {
        set_uformat(U_ASCII);
        if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
            throw std::runtime_error(std::string("cannot start Allegro: ") + allegro_error);
    }
}

}  // namespace

std::vector<std::string> gerar_arvore(const std::string& raiz) {
    iniciar_allegro();
    const int profundidade = get_color_depth();
    set_color_depth(32);
    const liga_gerada liga = montar_liga();
    std::vector<std::string> feitos;
    try {
        std::vector<arquivo> arquivos = conteudo_da_arvore(liga);
        // The profile comes with a league made now. A league already there plays as it
        // always has: its results stay what its owner has seen and stored.
        if (!fs::exists(fs::path(raiz) / "data/config/jogadores.txt"))
            arquivos.push_back(texto("data/config/regras.txt", texto_regras));
        for (const arquivo& a : arquivos) {
            const fs::path destino = fs::path(raiz) / a.caminho;
            if (fs::exists(destino)) continue;  // the user's file, or ours from an earlier run
            fs::create_directories(destino.parent_path());
            a.fazer(destino);
            feitos.push_back(a.caminho);
        }
    } catch (...) {
        set_color_depth(profundidade);
        throw;
    }
    set_color_depth(profundidade);
    return feitos;
}

}  // namespace gerador
