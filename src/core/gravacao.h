// A match on record. The match is a function of its seed, its league, the clock
// reading each frame asks for and each key it asks about; so a recording keeps those
// answers, in the order asked, and a match played from it is the same match, frame
// for frame, picture for picture, in the window or headless.
//
// The file is gzip: a text header, then one byte an answer (a key: 0x80 | key << 1 |
// held; a clock reading: the ticks since the last one, 0x7F and a varint beyond 126),
// then an end mark and the count of answers. A match ended by Escape ends the file too.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/agenda.h"
#include "core/plataforma.h"

namespace jogo {

constexpr int FORMATO_GRAVACAO = 1;

// A recording that cannot be written, or read and played: the message says which
// (not a recording, another format or version, another league, truncated, corrupt).
struct erro_gravacao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a recording holds besides the answers: what makes the same match start.
struct cabecalho_gravacao {
    int formato = FORMATO_GRAVACAO;
    std::string versao;       // the program's version
    std::uint32_t semente = 0;
    std::string liga;         // impressao_da_liga of the league played
    int mandante = 0, visitante = 0;  // club codes (cod) of a pairing asked for; 0: the day's fixture
    int formacoes[2] = {-1, -1};      // the formations asked for; -1: the fixture's
};

// The milliseconds of a clock reading (ms_em_tiques) back into whole ticks.
inline long long tiques_de_ms(int ms) { return (static_cast<long long>(ms) * 8 + 124) / 125; }

// Wraps the platform the match runs on and writes every clock reading and key answer
// it gives to `arquivo`. The file is complete when the recorder is destroyed.
class gravador : public plataforma {
public:
    gravador(plataforma& base, const std::string& arquivo, const cabecalho_gravacao& c);
    ~gravador() override;
    gravador(const gravador&) = delete;
    gravador& operator=(const gravador&) = delete;

    int relogio() override;
    void esperar_tique(int desde) override { base_.esperar_tique(desde); }
    void instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int vezes) = nullptr) override {
        base_.instalar_temporizador(funcao, periodo_ms, varias);
    }
    void modo_rapido(bool ligado) override { base_.modo_rapido(ligado); }
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override {
        base_.tocar(qual, vol, pan, freq, repetir);
    }
    void mensagem(const char* texto) override { base_.mensagem(texto); }
    void mostrar(BITMAP* quadro) override { base_.mostrar(quadro); }
    bool apertada(tecla t) override;

    // Writes the end mark and closes the file (the destructor does it too).
    void fechar();

private:
    void escrever(const unsigned char* bytes, std::size_t n);

    plataforma& base_;
    std::string arquivo_;
    void* gz_ = nullptr;  // gzFile
    long long tique_ = 0;
    long long respostas_ = 0;
};

// A recording read whole: its header and its answers.
struct gravacao {
    cabecalho_gravacao cabecalho;
    std::vector<unsigned char> respostas;

    // Throws erro_gravacao saying what is wrong with the file.
    static gravacao ler(const std::string& arquivo);
};

// Plays a recording: the clock readings and keys come from it, the timers fire on its
// clock, and the pictures, sounds and boxes go to `saida`. It paces itself to the
// recorded clock in real time, `vezes` times as fast, when `tempo_real`, or runs as fast
// as it is asked.
// Escape on `saida` ends the match there; keypad + and - switch between full speed and
// the recorded pace. Throws erro_gravacao when the match asks what the recording does
// not hold (made by other rules, or corrupt).
class reprodutor : public plataforma {
public:
    reprodutor(const gravacao& g, plataforma& saida, bool tempo_real, int vezes = 1);

    int relogio() override;
    void esperar_tique(int desde) override;
    void instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int vezes) = nullptr) override;
    void tocar(amostra qual, int vol, int pan, int freq, bool repetir) override {
        saida_.tocar(qual, vol, pan, freq, repetir);
    }
    // The viewer takes his time to close a box: the pace starts again from there.
    void mensagem(const char* texto) override {
        saida_.mensagem(texto);
        real_inicio_us_ = -1;
    }
    void mostrar(BITMAP* quadro) override { saida_.mostrar(quadro); }
    bool apertada(tecla t) override;

    bool terminou() const { return pos_ >= g_.respostas.size(); }

private:
    unsigned char proxima(const char* o_que);
    long long proximo_tique();  // the clock item ahead, without taking it; -1 if none
    void pausar_ate(long long tique);

    const gravacao& g_;
    plataforma& saida_;
    bool tempo_real_;
    int vezes_;
    std::size_t pos_ = 0;
    long long tique_ = 0;
    agenda temporizadores_;
    long long real_inicio_us_ = -1, tique_inicio_ = 0;
};

// A digest of the six league files under `raiz` (and so of the fixture), as 16 hex digits.
std::string impressao_da_liga(const std::string& raiz);

}  // namespace jogo
