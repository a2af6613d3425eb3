// libFuzzer target: any bytes as the input of partida --juntar, which reads them line by
// line with the JSON reader and adds up the projections. Nothing may crash, hang or leak;
// a refusal is a normal end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "temporada/projecao.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    std::string entrada(reinterpret_cast<const char*>(dados), n);
    std::FILE* in = fmemopen(entrada.data(), entrada.size() ? entrada.size() : 1, "r");
    std::FILE* nada = std::fopen("/dev/null", "w");
    if (in && nada) jogo::juntar_projecoes(in, nada, nada);
    if (in) std::fclose(in);
    if (nada) std::fclose(nada);
    return 0;
}
