// Synthesis of the nine samples: noise bands for crowds and nets, tones for whistles,
// the horn and the post, a falling thump for the kick. Fixed seeds, so always the same.
#include "sons.h"

#include <algorithm>
#include <cmath>

#include "sorteio.h"

namespace gerador {

using sinal = std::vector<double>;

constexpr double PI = 3.14159265358979323846;

static int amostras(double segundos) { return static_cast<int>(segundos * TAXA_AMOSTRAS); }
static double tempo(int i) { return static_cast<double>(i) / TAXA_AMOSTRAS; }

static sinal ruido(int n, sorteio& r) {
    sinal s(n);
    for (double& v : s) v = r.ruido();
    return s;
}

// One-pole filters: enough to shape noise into a crowd, a swish or a rumble.
static sinal passa_baixa(const sinal& x, double hz) {
    const double a = 1.0 - std::exp(-2.0 * PI * hz / TAXA_AMOSTRAS);
    sinal y(x.size());
    double v = 0;
    for (size_t i = 0; i < x.size(); ++i) y[i] = v += a * (x[i] - v);
    return y;
}
static sinal faixa(const sinal& x, double baixo, double alto) {
    sinal a = passa_baixa(passa_baixa(x, alto), alto), b = passa_baixa(passa_baixa(x, baixo), baixo);
    for (size_t i = 0; i < a.size(); ++i) a[i] -= b[i];
    return a;
}

// Scaled to the given peak, with short fades so the sample starts and ends at rest
// (a sample cut off mid-swing clicks).
static pcm para_pcm(sinal s, double pico, bool com_rampas = true) {
    double maior = 1e-9;
    for (double v : s) maior = std::max(maior, std::fabs(v));
    if (com_rampas) {
        const int entrada = std::min<int>(amostras(0.003), s.size() / 4);
        const int saida = std::min<int>(amostras(0.02), s.size() / 4);
        for (int i = 0; i < entrada; ++i) s[i] *= static_cast<double>(i) / entrada;
        for (int i = 0; i < saida; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / saida;
    }
    pcm p(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        p[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] / maior * pico, -1.0, 1.0) * 32767));
    return p;
}

// A murmuring crowd: a voice band of noise that swells and ebbs.
static sinal multidao(int n, sorteio& r, double baixo, double alto) {
    sinal s = faixa(ruido(n, r), baixo, alto);
    sinal ondas = passa_baixa(ruido(n, r), 3.0);
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        s[i] *= 1.0 + 0.25 * std::sin(2 * PI * t / 1.7) + 0.15 * std::sin(2 * PI * t / 0.43 + 1.0) + 6.0 * ondas[i];
    }
    return s;
}

pcm som_torcida() {
    sorteio r(101);
    const int n = amostras(4.0), cruza = amostras(0.5);
    sinal x = multidao(n + cruza, r, 260, 1700);
    // The loop point: the last half second is blended into the first, so that the end
    // runs on into the start with no step (equal power, as the two parts are unrelated noise).
    sinal s(x.begin(), x.begin() + n);
    for (int i = 0; i < cruza; ++i) {
        const double w = 0.5 * PI * i / cruza;
        s[i] = x[i] * std::sin(w) + x[n + i] * std::cos(w);
    }
    return para_pcm(s, 0.55, false);
}

// The pea in the whistle makes its pitch and loudness warble.
static sinal apito(double segundos, double hz, double trinado, sorteio& r) {
    const int n = amostras(segundos);
    sinal s(n);
    double fase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        const double f = hz + 140 * std::sin(2 * PI * trinado * t);
        fase += 2 * PI * f / TAXA_AMOSTRAS;
        const double ataque = std::min(1.0, t / 0.015), fim = std::min(1.0, (segundos - t) / 0.06);
        const double volume = ataque * fim * (0.8 + 0.2 * std::sin(2 * PI * trinado * t + 0.7));
        s[i] = volume * (std::sin(fase) + 0.22 * std::sin(2 * fase) + 0.05 * r.ruido());
    }
    return s;
}

pcm som_apito_longo() {
    sorteio r(102);
    return para_pcm(apito(1.4, 2850, 31, r), 0.8);
}

pcm som_apito_falta() {
    sorteio r(103);
    return para_pcm(apito(0.35, 3000, 36, r), 0.8);
}

pcm som_gol_casa() {
    sorteio r(104);
    const int n = amostras(5.0);
    sinal s = multidao(n, r, 250, 3200);
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        s[i] *= t < 0.35 ? 0.3 + 0.7 * t / 0.35 : t < 2.6 ? 1.0 : 1.0 - 0.75 * (t - 2.6) / 2.4;
    }
    // Whistles and shouts of joy over the roar.
    for (int k = 0; k < 9; ++k) {
        const double inicio = 0.3 + r.real() * 3.2, dur = 0.25 + r.real() * 0.5;
        const double f0 = 1400 + r.real() * 1300, f1 = f0 * (0.8 + r.real() * 0.5);
        double fase = 0;
        for (int i = amostras(inicio); i < std::min(n, amostras(inicio + dur)); ++i) {
            const double u = (tempo(i) - inicio) / dur;
            fase += 2 * PI * (f0 + (f1 - f0) * u) / TAXA_AMOSTRAS;
            s[i] += 0.08 * std::sin(PI * u) * std::sin(fase);
        }
    }
    return para_pcm(s, 0.85);
}

// A groan: a couple of dozen low voices sliding down together, over a dull rumble.
pcm som_gol_fora() {
    sorteio r(105);
    const int n = amostras(3.0);
    sinal s = passa_baixa(ruido(n, r), 400);
    for (double& v : s) v *= 0.6;
    for (int voz = 0; voz < 24; ++voz) {
        const double f0 = 170 + r.real() * 90, vib = 4 + r.real() * 2, atraso = r.real() * 0.25;
        double fase = r.real() * 2 * PI;
        for (int i = 0; i < n; ++i) {
            const double t = tempo(i);
            if (t < atraso) continue;
            const double f = f0 * (1.0 - 0.3 * (t - atraso) / 3.0) * (1 + 0.01 * std::sin(2 * PI * vib * t));
            fase += 2 * PI * f / TAXA_AMOSTRAS;
            double v = 0;
            for (int h = 1; h <= 5; ++h) v += std::sin(h * fase) / h;
            s[i] += 0.05 * v;
        }
    }
    s = passa_baixa(s, 1100);
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        s[i] *= std::min(1.0, t / 0.3) * (t < 1.0 ? 1.0 : std::exp(-(t - 1.0) / 0.8));
    }
    return para_pcm(s, 0.75);
}

// A boot on the ball: a short thump falling in pitch, with the click of the contact.
pcm som_chute() {
    sorteio r(106);
    const int n = amostras(0.18);
    sinal s(n);
    sinal estalo = passa_baixa(ruido(n, r), 3000);
    double fase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        fase += 2 * PI * (55 + 110 * std::exp(-t / 0.03)) / TAXA_AMOSTRAS;
        s[i] = std::exp(-t / 0.035) * std::sin(fase) + 1.5 * std::exp(-t / 0.004) * estalo[i];
    }
    return para_pcm(s, 0.9);
}

// The stadium horn for the start of a half: a short and a long blast of a major chord.
pcm som_inicio() {
    const int n = amostras(1.35);
    sinal s(n, 0.0);
    const double notas[3] = {220.0, 277.18, 329.63};
    const double blocos[2][2] = {{0.0, 0.35}, {0.45, 1.35}};
    for (const auto& bloco : blocos)
        for (int i = amostras(bloco[0]); i < std::min(n, amostras(bloco[1])); ++i) {
            const double t = tempo(i) - bloco[0], dur = bloco[1] - bloco[0];
            const double env = std::min(1.0, t / 0.04) * std::min(1.0, (dur - t) / 0.12);
            double v = 0;
            for (double f : notas)
                for (int h = 1; h <= 8; ++h) v += std::sin(2 * PI * f * h * tempo(i)) / h;
            s[i] = env * v;
        }
    return para_pcm(passa_baixa(s, 1800), 0.8);
}

// The ball in the net: a soft thud and the rustle of the mesh.
pcm som_rede() {
    sorteio r(107);
    const int n = amostras(0.7);
    sinal s = faixa(ruido(n, r), 1200, 6000);
    sinal crepita = passa_baixa(ruido(n, r), 60);
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        s[i] *= std::min(1.0, t / 0.01) * std::exp(-t / 0.16) * (0.6 + 8.0 * std::fabs(crepita[i]));
        s[i] += 0.8 * std::exp(-t / 0.03) * std::sin(2 * PI * 90 * t);
    }
    return para_pcm(s, 0.8);
}

// The post rings: a few inharmonic partials of a metal tube, the high ones dying first.
pcm som_trave() {
    sorteio r(108);
    const int n = amostras(1.2);
    sinal s(n, 0.0);
    const double parciais[5][3] = {{523, 1.0, 0.45}, {1306, 0.6, 0.3}, {2240, 0.45, 0.2}, {3375, 0.3, 0.12}, {4710, 0.2, 0.08}};
    sinal estalo = ruido(n, r);
    for (int i = 0; i < n; ++i) {
        const double t = tempo(i);
        for (const auto& p : parciais)
            s[i] += p[1] * std::exp(-t / p[2]) * (std::sin(2 * PI * p[0] * t) + 0.3 * std::sin(2 * PI * (p[0] + 3) * t));
        s[i] += 0.8 * std::exp(-t / 0.003) * estalo[i];
    }
    return para_pcm(s, 0.85);
}

}  // namespace gerador
