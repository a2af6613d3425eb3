// The WAV container written by hand: the header fields little-endian, then the samples.
#include "sons.h"

namespace gerador {

static void u32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
static void u16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

std::string wav(const pcm& amostras) {
    const std::uint32_t dados = static_cast<std::uint32_t>(amostras.size() * 2);
    std::string s = "RIFF";
    u32(s, 36 + dados);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1);  // PCM
    u16(s, 1);  // mono
    u32(s, TAXA_AMOSTRAS);
    u32(s, TAXA_AMOSTRAS * 2);  // bytes a second
    u16(s, 2);                  // bytes a frame
    u16(s, 16);
    s += "data";
    u32(s, dados);
    for (std::int16_t a : amostras) u16(s, static_cast<std::uint16_t>(a));
    return s;
}

}  // namespace gerador
