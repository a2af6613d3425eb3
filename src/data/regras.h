// The rules profile: the weights of the rules the league's six files leave out (the
// ratings a manager pays for beyond speed, tackling and feint, the crowd behind the home
// side), read from the optional data/config/regras.txt. A league without the file plays
// every weight at zero: each effect switched off exactly, the matches as they always were.
#pragma once

#include <cstdint>
#include <string>

namespace jogo {

enum class peso : int {
    mando,        // the home side's lift from its crowd, full stadium most
    chute,        // shooting: a better shooter aims nearer the middle of the goal
    goleiro,      // shot stopping: a keeper who touches a shot may fail to hold it
    passe,        // passing: a good passer's ground pass is harder to cut out, a poor one's easier
    intercep,     // interception: a defender who reads the game reaches further for a pass
    cabeceio,     // heading: a better header of the ball aims his header nearer the middle
    resistencia,  // stamina: players tire over the match, the less fit sooner
    potencia,     // shooting power: a good shooter tries his luck from further out
    posse,        // keeping the ball: a good passer builds up with passes to free team-mates
    forca,        // strength: the stronger wins more tackles and shields the ball better
    cruzamento,   // crossing: a header from a good crosser's ball aims nearer the middle
    ocasiao,      // chances: the carrier shoots where a goal is likely, not from range
    pressao,      // pressing: the nearest man closes the carrier down at his own pace
    quantos
};
constexpr int NUM_PESOS = static_cast<int>(peso::quantos);

struct descricao_peso {
    const char* nome;  // as regras.txt writes it
    double minimo, maximo;
    const char* efeito;  // what it weighs, for the messages and the documents
};
extern const descricao_peso PESOS[NUM_PESOS];

struct perfil_regras {
    bool lido = false;  // a regras.txt was read
    double valor[NUM_PESOS] = {};
    double operator[](peso p) const { return valor[static_cast<int>(p)]; }
    // 16 hex digits that name the weights played ("" without a profile): the result line
    // and the recordings carry it, so a line is never compared with one played by others.
    std::string assinatura;
};

// regras.txt at `caminho`, its messages naming it `exibido`: one weight a line (ended by
// LF, CRLF or CR; a byte order mark first is skipped), its name and its value, a `#`
// starting a comment to the end of the line. A weight left out is zero, "-0" is 0.
// Missing file: no profile. Throws erro_dados naming the line and the field for an
// unknown or repeated name, a value that is no number or out of its range, a line of more
// or fewer than two words; the words it quotes are cut short and made safe to print.
perfil_regras ler_regras(const std::string& caminho, const std::string& exibido);

// The digest of the weights (FNV-1a over "name=value" lines with the values as %.17g,
// -0 as 0).
std::string assinatura_de(const perfil_regras& r);

}  // namespace jogo
