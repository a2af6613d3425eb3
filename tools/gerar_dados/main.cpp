// gerar_dados: makes the missing files of the default data tree, or picks the day's match.
#include <allegro.h>

#include <exception>
#include <iostream>
#include <string>

#include "gerador.h"

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--fixture")
            return gerador::trocar_partida(".", argv[2], argv[3], std::cout, std::cerr);
        if (argc != 1) {
            std::cerr << "usage: gerar_dados                           make the missing files under ./data\n"
                         "       gerar_dados --fixture HOME AWAY      the day's match between clubs HOME and AWAY (0..39)\n";
            return 2;
        }
        for (const std::string& feito : gerador::gerar_arvore(".")) std::cout << feito << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "gerar_dados: " << e.what() << '\n';
        return 1;
    }
}
END_OF_MAIN()
