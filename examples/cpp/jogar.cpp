// The same client in C++, found by CMake's find_package(partida): a match's line, then a
// division's season's lines, each as the program prints them.
//   jogar PASTA MANDANTE VISITANTE SEMENTE DIVISAO SEMENTE_DA_TEMPORADA
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <partida.h>

namespace {

// The library's errors as exceptions, its memory and league freed by their owners. An
// error set up once (its size first) serves every call; its message is freed with it.
struct erro_c : partida_erro {
    erro_c() { partida_erro_iniciar(this); }
    ~erro_c() { partida_erro_liberar(this); }
    erro_c(const erro_c&) = delete;
    erro_c& operator=(const erro_c&) = delete;
};

void conferir(int codigo, const partida_erro& erro) {
    if (codigo != PARTIDA_OK) throw std::runtime_error(erro.mensagem ? erro.mensagem : "out of memory");
}

using liga_ptr = std::unique_ptr<partida_liga, decltype(&partida_liga_fechar)>;

liga_ptr abrir(const char* pasta) {
    partida_liga* liga = nullptr;
    erro_c erro;
    conferir(partida_liga_abrir(pasta, &liga, &erro), erro);
    return liga_ptr(liga, &partida_liga_fechar);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: jogar PASTA MANDANTE VISITANTE SEMENTE DIVISAO SEMENTE_DA_TEMPORADA\n";
        return 2;
    }
    try {
        const liga_ptr liga = abrir(argv[1]);
        // Each struct says its size first (partida_X_iniciar): see "Structs that grow" in partida.h.
        erro_c erro;
        partida_confronto c;
        partida_confronto_iniciar(&c);
        conferir(partida_liga_achar_clube(liga.get(), argv[2], &c.mandante, &erro), erro);
        conferir(partida_liga_achar_clube(liga.get(), argv[3], &c.visitante, &erro), erro);
        c.semente = static_cast<std::uint32_t>(std::stoul(argv[4]));
        partida_resultado r;
        partida_resultado_iniciar(&r);
        conferir(partida_jogar(liga.get(), &c, &r, &erro), erro);
        std::cout << std::string(r.json, r.json_tamanho) << '\n';
        partida_resultado_liberar(&r);

        partida_opcoes_temporada o;
        partida_opcoes_temporada_iniciar(&o);
        o.divisao = std::atoi(argv[5]);
        o.semente = static_cast<std::uint32_t>(std::stoul(argv[6]));
        o.temporadas = 1;
        o.fios = 2;
        char* saida = nullptr;
        conferir(partida_temporadas(liga.get(), &o, nullptr, nullptr, &saida, &erro), erro);
        std::cout << saida;
        partida_liberar(saida);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "jogar: " << e.what() << '\n';
        return 1;
    }
}
