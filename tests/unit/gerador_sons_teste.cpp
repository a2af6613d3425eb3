// The generated samples: valid WAV files of the stated format that the library loads, not silent.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gerador_apoio.h"

namespace jogo {
namespace {

const char* const SONS[] = {"torcida", "fimjogo", "falta", "gol", "golfora", "bola", "inicio", "rede", "trave"};

// Little-endian: bytes 22 56 00 00 in hex give 22050. Each byte is made unsigned first, or one
// above 7F could spread its sign over the others. The caller must make sure four bytes are there.
std::uint32_t u32(const std::string& s, size_t i) {
    return std::uint8_t(s[i]) | std::uint8_t(s[i + 1]) << 8 | std::uint8_t(s[i + 2]) << 16 |
           std::uint32_t(std::uint8_t(s[i + 3])) << 24;
}
std::uint16_t u16(const std::string& s, size_t i) { return std::uint8_t(s[i]) | std::uint8_t(s[i + 1]) << 8; }

// Samples start after the 44-byte header that the format test checks. The cast restores the sign,
// so FF FF becomes -1, and an odd last byte is dropped. Held as int, differences of two samples
// cannot overflow.
std::vector<int> amostras(const std::string& wav) {
    std::vector<int> v;
    for (size_t i = 44; i + 1 < wav.size(); i += 2) v.push_back(static_cast<std::int16_t>(u16(wav, i)));
    return v;
}

std::filesystem::path caminho(const char* nome) {
    return arvore_de_teste() / "data/sons/InGame" / (std::string(nome) + ".wav");
}

TEST(GeradorSons, EverySampleIsA16BitMono22050HzPcmWave) {
    for (const char* nome : SONS) {
        SCOPED_TRACE(nome);
        const std::string w = ler_bytes(caminho(nome));
        // Fatal, as the fixed offsets below reach up to byte 43.
        ASSERT_GT(w.size(), 44u);
        EXPECT_EQ(w.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own eight bytes, while the data size leaves out the whole
        // header: a file of 44144 bytes states 44136 and 44100.
        EXPECT_EQ(u32(w, 4), w.size() - 8);
        EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(u32(w, 16), 16u);
        EXPECT_EQ(u16(w, 20), 1) << "PCM";
        EXPECT_EQ(u16(w, 22), 1) << "mono";
        EXPECT_EQ(u32(w, 24), 22050u);
        // Bytes a second: 22050 samples of two bytes.
        EXPECT_EQ(u32(w, 28), 44100u);
        EXPECT_EQ(u16(w, 32), 2);
        EXPECT_EQ(u16(w, 34), 16);
        EXPECT_EQ(w.substr(36, 4), "data");
        EXPECT_EQ(u32(w, 40), w.size() - 44);
    }
}

TEST(GeradorSons, TheLibraryLoadsEverySampleAsWritten) {
    allegro_sem_tela();
    for (const char* nome : SONS) {
        SCOPED_TRACE(nome);
        SAMPLE* s = load_sample(caminho(nome).string().c_str());
        ASSERT_NE(s, nullptr);
        // From here on the checks are not fatal, so the sample is destroyed even when one fails.
        EXPECT_EQ(s->bits, 16);
        EXPECT_EQ(s->stereo, 0);
        EXPECT_EQ(s->freq, 22050);
        // Allegro counts len in samples, not bytes.
        EXPECT_EQ(static_cast<size_t>(s->len), amostras(ler_bytes(caminho(nome))).size());
        destroy_sample(s);
    }
}

TEST(GeradorSons, EverySampleIsAudibleAndStartsAndEndsAtRest) {
    for (const char* nome : SONS) {
        SCOPED_TRACE(nome);
        const std::vector<int> a = amostras(ler_bytes(caminho(nome)));
        // More than 1102 samples, a twentieth of a second; it also makes front() and back() valid.
        ASSERT_GT(a.size(), 22050u / 20);
        int pico = 0;
        double energia = 0;
        for (int v : a) {
            pico = std::max(pico, std::abs(v));
            energia += double(v) * v;
        }
        EXPECT_GT(pico, 8000);
        // The root mean square catches what the peak misses: a single click of 8001 in a second of
        // silence gives only about 54.
        EXPECT_GT(std::sqrt(energia / a.size()), 500.0);
        if (std::string(nome) == "torcida") continue;  // a loop: its ends meet each other instead
        EXPECT_LT(std::abs(a.front()), 300);
        EXPECT_LT(std::abs(a.back()), 300);
    }
}

// Looped, the crowd must not click where its end runs into its start: the step across
// the seam is no bigger than the steps inside the sample.
TEST(GeradorSons, CrowdLoopsWithoutAStepAtTheSeam) {
    const std::vector<int> a = amostras(ler_bytes(caminho("torcida")));
    ASSERT_GT(a.size(), 22050u);
    int maior_passo = 0;
    // The largest step between neighbours sets the scale, so the seam is judged against the
    // sample's own roughness; it may reach half of that.
    for (size_t i = 1; i < a.size(); ++i) maior_passo = std::max(maior_passo, std::abs(a[i] - a[i - 1]));
    const int emenda = std::abs(a.front() - a.back());
    EXPECT_LE(emenda, maior_passo / 2);
    EXPECT_GE(a.size(), 22050u * 2) << "a loop this short would be heard repeating";
}

}  // namespace
}  // namespace jogo
