// Recording a match's answers, and playing them again.
#include "core/gravacao.h"

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace jogo {

namespace {

constexpr const char* MAGICA = "partida gravacao";
constexpr unsigned char FIM = 0xFF;
constexpr unsigned char TECLA = 0x80;
constexpr unsigned char RELOGIO_LONGO = 0x7F;

gzFile gz(void* p) { return static_cast<gzFile>(p); }

// The clock item at `i` of `b` (ticks since the last reading; a varint after
// RELOGIO_LONGO): its value, with `i` moved past it; -1 when the bytes end inside it.
long long ler_relogio(const std::vector<unsigned char>& b, std::size_t& i) {
    if (i >= b.size()) return -1;
    const unsigned char primeiro = b[i++];
    if (primeiro != RELOGIO_LONGO) return primeiro;
    long long d = 0;
    for (int desloca = 0; i < b.size(); desloca += 7) {
        const unsigned char c = b[i++];
        d |= static_cast<long long>(c & 0x7F) << desloca;
        if (!(c & 0x80)) return d;
    }
    return -1;
}

std::string texto_cabecalho(const cabecalho_gravacao& c) {
    std::ostringstream s;
    s << MAGICA << " " << c.formato << "\n"
      << "versao " << c.versao << "\n"
      << "semente " << c.semente << "\n"
      << "liga " << c.liga << "\n"
      << "mandante " << c.mandante << "\n"
      << "visitante " << c.visitante << "\n"
      << "formacoes " << c.formacoes[0] << " " << c.formacoes[1] << "\n\n";
    return s.str();
}

long long agora_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

gravador::gravador(plataforma& base, const std::string& arquivo, const cabecalho_gravacao& c)
    : base_(base), arquivo_(arquivo) {
    gz_ = gzopen(arquivo.c_str(), "wb9");
    if (!gz_) throw erro_gravacao("cannot write the recording " + arquivo);
    const std::string cabecalho = texto_cabecalho(c);
    escrever(reinterpret_cast<const unsigned char*>(cabecalho.data()), cabecalho.size());
}

gravador::~gravador() {
    try {
        fechar();
    } catch (const erro_gravacao& e) {
        std::fprintf(stderr, "partida: %s\n", e.what());
    }
}

void gravador::escrever(const unsigned char* bytes, std::size_t n) {
    if (!gz_ || n == 0) return;
    if (gzwrite(gz(gz_), bytes, static_cast<unsigned>(n)) != static_cast<int>(n))
        throw erro_gravacao("cannot write the recording " + arquivo_);
}

int gravador::relogio() {
    const int ms = base_.relogio();
    long long d = tiques_de_ms(ms) - tique_;
    tique_ += d;
    unsigned char b[12];
    std::size_t n = 0;
    if (d < RELOGIO_LONGO) {
        b[n++] = static_cast<unsigned char>(d);
    } else {
        b[n++] = RELOGIO_LONGO;
        for (; d >= 0x80; d >>= 7) b[n++] = static_cast<unsigned char>(0x80 | (d & 0x7F));
        b[n++] = static_cast<unsigned char>(d);
    }
    escrever(b, n);
    ++respostas_;
    return ms;
}

bool gravador::apertada(tecla t) {
    const bool a = base_.apertada(t);
    const unsigned char b = static_cast<unsigned char>(TECLA | static_cast<int>(t) << 1 | (a ? 1 : 0));
    escrever(&b, 1);
    ++respostas_;
    return a;
}

void gravador::fechar() {
    if (!gz_) return;
    unsigned char fim[9] = {FIM};
    for (int i = 0; i < 8; ++i) fim[1 + i] = static_cast<unsigned char>(respostas_ >> (8 * i));
    escrever(fim, sizeof fim);
    const int r = gzclose(gz(gz_));
    gz_ = nullptr;
    if (r != Z_OK) throw erro_gravacao("cannot write the recording " + arquivo_);
}

gravacao gravacao::ler(const std::string& arquivo) {
    {
        std::ifstream existe(arquivo, std::ios::binary);
        if (!existe) throw erro_gravacao("cannot read the recording " + arquivo);
    }
    gzFile f = gzopen(arquivo.c_str(), "rb");
    if (!f) throw erro_gravacao("cannot read the recording " + arquivo);
    std::string bytes;
    char bloco[65536];
    int n;
    while ((n = gzread(f, bloco, sizeof bloco)) > 0) bytes.append(bloco, static_cast<std::size_t>(n));
    int erro = Z_OK;
    gzerror(f, &erro);
    gzclose(f);
    const std::string nome = "the recording " + arquivo;
    if (n < 0 && erro == Z_BUF_ERROR) throw erro_gravacao(nome + " is truncated");
    if (n < 0) throw erro_gravacao(nome + " is corrupt (its compressed data do not check)");

    gravacao g;
    std::istringstream s(bytes);
    std::string magica, linha;
    std::getline(s, linha);
    if (linha.rfind(MAGICA, 0) != 0) throw erro_gravacao(arquivo + " is not a recording of partida");
    g.cabecalho.formato = std::atoi(linha.c_str() + std::string(MAGICA).size());
    if (g.cabecalho.formato != FORMATO_GRAVACAO)
        throw erro_gravacao(nome + " is of format " + std::to_string(g.cabecalho.formato) +
                            "; this program reads format " + std::to_string(FORMATO_GRAVACAO));
    std::string chave;
    bool completo = false;
    while (std::getline(s, linha)) {
        if (s.eof()) break;  // a line the file ends in the middle of
        if (linha.empty()) {
            completo = true;
            break;
        }
        std::istringstream l(linha);
        l >> chave;
        cabecalho_gravacao& c = g.cabecalho;
        // Words may be empty (a header written without them): the rest of the line.
        const auto palavra = [&](std::string& destino) {
            std::getline(l >> std::ws, destino);
            l.clear();
        };
        if (chave == "versao")
            palavra(c.versao);
        else if (chave == "semente")
            l >> c.semente;
        else if (chave == "liga")
            palavra(c.liga);
        else if (chave == "mandante")
            l >> c.mandante;
        else if (chave == "visitante")
            l >> c.visitante;
        else if (chave == "formacoes")
            l >> c.formacoes[0] >> c.formacoes[1];
        else
            throw erro_gravacao(nome + " is corrupt (unknown header line '" + linha + "')");
        if (l.fail()) throw erro_gravacao(nome + " is corrupt (header line '" + linha + "')");
    }
    if (!completo) throw erro_gravacao(nome + " is truncated (in its header)");

    // The answers up to the end mark, then their count.
    std::vector<unsigned char> corpo(bytes.begin() + static_cast<std::ptrdiff_t>(s.tellg()), bytes.end());
    std::size_t i = 0;
    long long respostas = 0;
    while (i < corpo.size() && corpo[i] != FIM) {
        if (corpo[i] & TECLA)
            ++i;
        else if (ler_relogio(corpo, i) < 0)
            break;
        ++respostas;
    }
    if (i >= corpo.size() || corpo.size() - i < 9) throw erro_gravacao(nome + " is truncated");
    long long contadas = 0;
    for (int k = 0; k < 8; ++k) contadas |= static_cast<long long>(corpo[i + 1 + k]) << (8 * k);
    if (contadas != respostas || corpo.size() != i + 9)
        throw erro_gravacao(nome + " is corrupt (" + std::to_string(respostas) + " answers where it counts " +
                            std::to_string(contadas) + ")");
    corpo.resize(i);
    g.respostas = std::move(corpo);
    return g;
}

reprodutor::reprodutor(const gravacao& g, plataforma& saida, bool tempo_real, int vezes)
    : g_(g), saida_(saida), tempo_real_(tempo_real), vezes_(vezes < 1 ? 1 : vezes) {}

unsigned char reprodutor::proxima(const char* o_que) {
    if (terminou())
        throw erro_gravacao(std::string("the recording ends where the match asks for ") + o_que +
                            " (it was made by other rules, or is corrupt)");
    return g_.respostas[pos_++];
}

int reprodutor::relogio() {
    if (!terminou() && (g_.respostas[pos_] & TECLA))
        throw erro_gravacao("the recording holds a key where the match asks for the clock (it was made by other "
                            "rules, or is corrupt)");
    const long long d = ler_relogio(g_.respostas, pos_);
    if (d < 0)
        throw erro_gravacao("the recording ends where the match asks for a clock reading (it was made by other "
                            "rules, or is corrupt)");
    tique_ += d;
    temporizadores_.disparar_ate(tique_ * TIQUE_US);
    return ms_em_tiques(tique_ * TIQUE_US);
}

bool reprodutor::apertada(tecla t) {
    if (t == tecla::esc && saida_.apertada(tecla::esc)) return true;  // the viewer ends it
    const unsigned char b = proxima("a key");
    if (!(b & TECLA) || ((b >> 1) & 0x7) != static_cast<int>(t))
        throw erro_gravacao("the recording holds another answer where the match asks about a key (it was made by "
                            "other rules, or is corrupt)");
    return b & 1;
}

void reprodutor::instalar_temporizador(void (*funcao)(), int periodo_ms, void (*varias)(int)) {
    temporizadores_.instalar(funcao, periodo_ms * 1000LL, tique_ * TIQUE_US, varias);
}

long long reprodutor::proximo_tique() {
    std::size_t i = pos_;
    while (i < g_.respostas.size() && (g_.respostas[i] & TECLA)) ++i;
    const long long d = ler_relogio(g_.respostas, i);
    return d < 0 ? -1 : tique_ + d;
}

// At the recorded pace the next reading waits for its moment in real time; keypad +
// on the viewer's keyboard drops the wait, keypad - takes it up again from here.
void reprodutor::esperar_tique(int) {
    if (saida_.apertada(tecla::mais_numerico)) tempo_real_ = false;
    if (saida_.apertada(tecla::menos_numerico) && !tempo_real_) {
        tempo_real_ = true;
        real_inicio_us_ = -1;
    }
    if (!tempo_real_) return;
    const long long proximo = proximo_tique();
    if (proximo < 0) return;
    if (real_inicio_us_ < 0) {
        real_inicio_us_ = agora_us();
        tique_inicio_ = tique_;
    }
    const long long alvo = real_inicio_us_ + (proximo - tique_inicio_) * TIQUE_US / vezes_;
    const long long falta = alvo - agora_us();
    if (falta > 0) std::this_thread::sleep_for(std::chrono::microseconds(falta));
}

std::string impressao_da_liga(const std::string& raiz) {
    static const char* const ARQUIVOS[] = {"times.txt",   "jogadores.txt", "goleiros.txt",
                                           "estadios.txt", "player.txt",    "lista.txt"};
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto somar = [&](const std::string& s) {
        for (const unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
        h = (h ^ 0xFF) * 0x100000001b3ull;
    };
    for (const char* nome : ARQUIVOS) {
        std::ifstream f((raiz.empty() ? std::string(".") : raiz) + "/data/config/" + nome, std::ios::binary);
        std::ostringstream conteudo;
        conteudo << f.rdbuf();
        somar(nome);
        somar(conteudo.str());
    }
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(h));
    return texto;
}

}  // namespace jogo
