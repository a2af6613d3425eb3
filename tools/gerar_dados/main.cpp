// gerar_dados: makes the missing files of the default data tree, or picks the day's match.
#include <allegro.h>

#include <exception>
#include <iostream>
#include <string>

#include "gerador.h"

int main(int argc, char** argv) {
    try {
        // argc counts the program's own name: 4 is two clubs, 6 adds both formations. A single
        // formation makes 5 and falls through to the usage text. The result of trocar_partida
        // becomes the exit status.
        if ((argc == 4 || argc == 6) && std::string(argv[1]) == "--fixture")
            return gerador::trocar_partida(".", argv[2], argv[3], argc == 6 ? argv[4] : "0", argc == 6 ? argv[5] : "0",
                                           std::cout, std::cerr);
        if (argc != 1) {
            std::cerr << "usage: gerar_dados                           make the missing files under ./data\n"
                         "       gerar_dados --fixture HOME AWAY [FORMATION_HOME FORMATION_AWAY]\n"
                         "                                           the day's match between clubs HOME and AWAY, each\n"
                         "                                           by its code (cod in times.txt), abbreviation or\n"
                         "                                           name, in formations 0..5 (0 3-4-3, 1 4-4-2,\n"
                         "                                           2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1; 0 when left out)\n";
            return 2;
        }
        // The paths are printed after gerar_arvore returns; a tree with nothing missing prints
        // none.
        for (const std::string& feito : gerador::gerar_arvore(".")) std::cout << feito << '\n';
        return 0;
    } catch (const std::exception& e) {
        // Status 1 marks a failed run, 2 a wrong command line.
        std::cerr << "gerar_dados: " << e.what() << '\n';
        return 1;
    }
}
// Allegro's macro supplies the entry point some platforms need, such as WinMain on Windows, and
// must follow main.
END_OF_MAIN()
