// Writing a recording: opened with care, flushed as the match goes, closed with its end mark.
#include "core/gravador.h"

#include <chrono>

namespace jogo {

namespace {

long long agora_real_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

gravador::gravador(plataforma& base, const std::string& arquivo, const cabecalho_gravacao& c,
                   const std::vector<std::string>& protegidos)
    // Only a recording of partida is written over: its first words, decompressed, tell.
    : base_(base), arquivo_(arquivo, protegidos, "partida gravacao ") {
    const std::string cabecalho = texto_cabecalho(c);
    escrever(reinterpret_cast<const unsigned char*>(cabecalho.data()), cabecalho.size());
    descarregar();
}

gravador::~gravador() {
    try {
        fechar();
    } catch (const erro_gravacao&) {
        // The file is gone and nothing is held; whoever destroys an unclosed recorder
        // is unwinding from the error that matters.
    }
}

void gravador::escrever(const unsigned char* bytes, std::size_t n) { arquivo_.escrever(bytes, n); }

void gravador::descarregar() {
    arquivo_.descarregar();
    ultima_descarga_us_ = agora_real_us();
}

void gravador::talvez_descarregar() {
    if (agora_real_us() - ultima_descarga_us_ >= DESCARGA_GRAVACAO_US) descarregar();
}

// A box may stay open long: what was played before it is on the disk meanwhile.
void gravador::mensagem(const char* texto) {
    descarregar();
    base_.mensagem(texto);
}

bool gravador::apertada(tecla t) {
    const bool a = base_.apertada(t);
    const unsigned char b = byte_da_resposta(t, a);
    escrever(&b, 1);
    ++respostas_;
    talvez_descarregar();
    return a;
}

void gravador::fechar() {
    if (!arquivo_.aberto()) return;
    unsigned char fim[9] = {FIM_DAS_RESPOSTAS};
    for (int i = 0; i < 8; ++i) fim[1 + i] = static_cast<unsigned char>(respostas_ >> (8 * i));
    escrever(fim, sizeof fim);
    arquivo_.concluir();
}

}  // namespace jogo
