// Loading the window module on demand.
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "data/lugar_da_liga.h"
#include "programa/janela.h"

namespace fs = std::filesystem;

namespace jogo {

namespace {

// The module: beside the program in its build folder, else where the install put it
// relative to the program (PARTIDA_JANELA_INSTALADA, from the program's folder).
void* carregado = nullptr;

void* modulo(std::string& erro) {
    if (carregado) return carregado;
    const fs::path pasta = fs::path(executavel_atual()).parent_path();
    for (const fs::path& p : {pasta / "partida-janela.so", pasta / PARTIDA_JANELA_INSTALADA}) {
        std::error_code e;
        if (!fs::exists(p, e)) {
            erro += (erro.empty() ? "" : ", ") + p.string() + " (missing)";
            continue;
        }
        // Global: the media library loads its own drivers (the sound's) as modules that
        // look for its symbols among the process's.
        carregado = dlopen(p.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (carregado) return carregado;
        erro += (erro.empty() ? "" : ", ") + std::string(dlerror());
    }
    return nullptr;
}

void* funcao(const char* nome, std::string& erro) {
    void* m = modulo(erro);
    if (!m) return nullptr;
    void* f = dlsym(m, nome);
    if (!f) erro = std::string(dlerror());
    return f;
}

}  // namespace

jogar_na_janela_t jogar_na_janela() {
    std::string erro;
    void* f = funcao(JOGAR_NA_JANELA, erro);
    if (!f) throw std::runtime_error("cannot load the window's module: " + erro);
    return reinterpret_cast<jogar_na_janela_t>(f);
}

mostrar_mensagem_t mostrar_mensagem() {
    std::string erro;
    return reinterpret_cast<mostrar_mensagem_t>(funcao(MOSTRAR_MENSAGEM, erro));
}

void fechar_janela() {
    if (!carregado) return;
    if (void* f = dlsym(carregado, FECHAR_JANELA)) reinterpret_cast<fechar_janela_t>(f)();
}

}  // namespace jogo
