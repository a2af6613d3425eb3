// Writing a recording: opened with care, flushed as the match goes, closed with its end.
#include "core/gravador.h"

#include "core/tempo.h"

#include <chrono>
#include <stdexcept>

namespace jogo {

namespace {

long long agora_real_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

gravador::gravador(const std::string& arquivo, const cabecalho_gravacao& c,
                   const std::vector<std::string>& protegidos)
    // Only a recording of partida is written over: its first words, decompressed, tell.
    : arquivo_(arquivo, protegidos, "partida gravacao ") {
    const std::string cabecalho = texto_cabecalho(c);
    arquivo_.escrever(cabecalho.data(), cabecalho.size());
    descarregar(0);
}

void gravador::escrever(const std::string& linha) {
    const std::string l = linha + "\n";
    arquivo_.escrever(l.data(), l.size());
}

void gravador::anotar(const registro& r) {
    // The reader refuses a record that goes back in time: the writer never makes one.
    if (r.tique < ultimo_) throw std::logic_error("a record written before the last one's tick");
    ultimo_ = r.tique;
    escrever(texto_do_registro(r));
}

// The real clock is read once a second of the game's time, not in every frame: a flush
// every two seconds of real time needs no finer look.
void gravador::jogados(int tiques) {
    if (tiques - olhado_ < 1000000 / TIQUE_US) return;
    olhado_ = tiques;
    if (agora_real_us() - ultima_descarga_us_ >= DESCARGA_GRAVACAO_US) descarregar(tiques);
}

void gravador::descarregar(int tiques) {
    if (!arquivo_.aberto()) return;
    if (tiques > ultimo_) ultimo_ = tiques;
    escrever(std::to_string(ultimo_) + " ate");
    arquivo_.descarregar();
    ultima_descarga_us_ = agora_real_us();
}

void gravador::fechar(int tiques) {
    if (!arquivo_.aberto()) return;
    escrever("fim " + std::to_string(tiques < ultimo_ ? ultimo_ : tiques));
    arquivo_.concluir();
}

}  // namespace jogo
