// The nine samples of the default tree, synthesised, and their WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gerador {

constexpr int TAXA_AMOSTRAS = 22050;

using pcm = std::vector<std::int16_t>;

pcm som_torcida();   // crowd, played in a loop: its end runs into its start
pcm som_apito_longo();
pcm som_apito_falta();
pcm som_gol_casa();
pcm som_gol_fora();
pcm som_chute();
pcm som_inicio();
pcm som_rede();
pcm som_trave();

// A RIFF WAVE file: PCM, 16-bit, mono, 22050 Hz.
std::string wav(const pcm& amostras);

}  // namespace gerador
