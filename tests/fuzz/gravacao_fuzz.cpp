// libFuzzer target: any bytes as a recording, read as --rever reads it (as a gzip file
// when they start like one, else as its decompressed content, whole or cut short), and
// when it is accepted, its match played headless from it over the league of the working
// folder. Nothing may crash, hang or leak; a refusal is a normal end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/gravacao.h"
#include <algorithm>

#include "data/achar_clube.h"
#include "data/carregar.h"
#include "data/escalacao.h"
#include "data/liga.h"
#include "quadro/partida_sem_tela.h"

namespace {

jogo::gravacao ler(const std::uint8_t* dados, std::size_t n) {
    if (n >= 2 && dados[0] == 0x1f && dados[1] == 0x8b) {
        char nome[] = "/tmp/gravacao_fuzz_XXXXXX";
        const int fd = mkstemp(nome);
        if (fd < 0) throw jogo::erro_gravacao("no temporary file");
        const bool escrito = write(fd, dados, n) == static_cast<ssize_t>(n);
        close(fd);
        try {
            if (!escrito) throw jogo::erro_gravacao("not written");
            jogo::gravacao g = jogo::gravacao::ler(nome);
            unlink(nome);
            return g;
        } catch (...) {
            unlink(nome);
            throw;
        }
    }
    const bool cortada = n > 0 && (dados[0] & 1);
    return jogo::gravacao::interpretar(std::string(reinterpret_cast<const char*>(dados), n), cortada, "fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    try {
        const jogo::gravacao g = ler(dados, n);
        jogo::opcoes_partida o;
        o.semente = g.cabecalho.semente;
        o.rever = &g;
        std::copy(g.cabecalho.formacoes, g.cabecalho.formacoes + 2, o.formacoes);
        jogo::partida_do_dia dia{};
        static jogo::liga lg;
        static jogo::partida pt;
        if (g.cabecalho.mandante) {
            // As --rever checks it: the league must hold both clubs.
            jogo::ler_liga(lg, ".");
            const int casa = jogo::clube_de_codigo(lg, g.cabecalho.mandante);
            const int fora = jogo::clube_de_codigo(lg, g.cabecalho.visitante);
            if (casa < 0 || fora < 0) return 0;
            dia = jogo::dia_de_jogo(casa, fora, jogo::escalar_clube(lg, casa, std::max(0, o.formacoes[0])),
                                    jogo::escalar_clube(lg, fora, std::max(0, o.formacoes[1])),
                                    std::max(0, o.formacoes[0]), std::max(0, o.formacoes[1]));
            o.partida = &dia;
        }
        jogo::jogar_sem_tela(pt, lg, o);
    } catch (const std::exception&) {
        // Refused: the recording, its league or its answers say why.
    }
    return 0;
}
