// The real leagues' figures as calibrar shows them: each league's and the five together,
// England's figure with the leagues' range beside the engine's, and the blocks of every
// league's figures and of 2020/21 after the table.
#pragma once

#include <string>
#include <vector>

#include "ligas_reais.h"

namespace calibrar {

// The real leagues' figures: each league's over its seasons but 2020/21, and over 2020/21
// alone, which was played without crowds; the same of the leagues together.
struct ligas_lidas {
    std::vector<std::string> nomes;  // the files' league names, the five first
    std::vector<figuras_reais> com_publico, sem_publico;
    figuras_reais todas_com_publico, todas_sem_publico;
};

// The league files of `pasta`, premier-league's among them.
ligas_lidas ler_ligas(const std::string& pasta);

using campo_real = double figuras_reais::*;

// `v` as `formato` writes it, "-" for NaN (a figure the data does not hold).
std::string numero(const char* formato, double v);

// England's figure and the range of the leagues': "2.81 (2.61-3.01)"; the same of 2020/21,
// played without crowds.
std::string real(const ligas_lidas& r, campo_real campo, const char* formato);
std::string real_sem_publico(const ligas_lidas& r, campo_real campo, const char* formato);

// Every league's figures but 2020/21's, then 2020/21's home wins, away wins and home share
// of goals beside the other seasons'.
void imprimir_reais(const ligas_lidas& r);

}  // namespace calibrar
