// libFuzzer target: any bytes through the strict JSON reader, then through the projection
// reader, whose refusals are the normal end of a bad line.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "comum/json.h"
#include "temporada/projecao.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    const std::string texto(reinterpret_cast<const char*>(dados), n);
    jogo::valor_json v;
    jogo::leitor_json leitor(texto);
    leitor.ler(v);
    try {
        jogo::projecao p = jogo::ler_projecao(texto);
        jogo::somar(p, p);  // its own seeds: always refused
    } catch (const std::runtime_error&) {
    }
    return 0;
}
