// The fictional clubs, grounds and people of the default league. Between them the
// names carry every accent the reader folds (á é Á É í ó â ê î ô ã) and underscores
// for blanks, plus letters it leaves alone (ç õ ú Â Ê), so the folding is exercised.
#include "liga_nomes.h"

namespace gerador {

// Clubs 5 and 17 wear the same first and second colours: the clash rule has a case.
// Clubs 38 and 39 share the grounds of clubs 0 and 12 (town derbies).
const clube_modelo CLUBES_MODELO[40] = {
    {"Atlético_Serra_Azul", "ASA", "clBlue", "clWhite", "clBlack", 0, 7},
    {"União_Ribeirinha", "URB", "clRed", "clBlack", "clWhite", 1, 4},
    {"Grêmio_Campo_Belo", "GCB", "clGreen", "clWhite", "clYellow", 2, 24},
    {"Esporte_Clube_Ipê", "ECI", "clYellow", "clGreen", "clBlack", 3, -18},
    {"Sport_Vale_do_Sol", "SVS", "clMaroon", "clWhite", "clMaroon", 4, 1},
    {"Ferroviário_do_Norte", "FNO", "clRed", "clWhite", "clBlack", 5, 14},
    {"Nacional_de_Pirapó", "NPI", "clBlack", "clWhite", "clBlack", 6, -4},
    {"Operário_da_Serra", "OPS", "clSkyBlue", "clWhite", "clSkyBlue", 7, -9},
    {"Fênix_Esporte_Clube", "FEN", "clBackground", "clYellow", "clBackground", 8, 18},
    {"Comercial_de_Itaîpe", "CIT", "clWhite", "clBlack", "clWhite", 9, -1},
    {"Tupã_Futebol_Clube", "TUP", "clGreen", "clBlack", "clGreen", 10, 5},
    {"Estrela_do_Oeste", "EDO", "clBlue", "clYellow", "clWhite", 11, -27},
    {"Real_Monte_Alegre", "RMA", "clWhite", "clBlue", "clBlue", 12, 9},
    {"Vitória_do_Sul", "VDS", "clRed", "clBlack", "clRed", 13, 0},
    {"Estrela_da_Manhã", "EDM", "clBlack", "clYellow", "clBlack", 14, -14},
    {"Guaraci_de_Itapé", "GDI", "clGreen", "clYellow", "clWhite", 15, 3},
    {"Independência_FC", "IND", "clMaroon", "clBlue", "clWhite", 16, -7},
    {"Ferroviária_Lajeado", "FLJ", "clRed", "clWhite", "clBlue", 17, -22},
    {"Juventude_Araçá", "JAR", "clGreen", "clWhite", "clGreen", 18, -3},
    {"Náutico_Lagoa_Seca", "NLS", "clSkyBlue", "clBlack", "clWhite", 19, -5},
    {"Santa_Luzia_do_Jacuí", "SLJ", "clBlue", "clRed", "clWhite", 20, -5},
    {"América_de_Três_Rios", "ATR", "clRed", "clYellow", "clRed", 21, 1},
    {"Palmeiral_Esporte", "PAL", "clGreen", "clWhite", "clBlack", 22, -12},
    {"Bandeirante_de_Piracema", "BPI", "clWhite", "clRed", "clBlack", 23, -26},
    {"Colorado_do_Planalto", "COL", "clRed", "clBlue", "clWhite", 24, 8},
    {"Atlético_Cachoeira", "ACA", "clBlack", "clRed", "clBlack", 25, -8},
    {"Ypiranga_do_Cerrado", "YPC", "clYellow", "clBlack", "clYellow", 26, -18},
    {"São_Bento_da_Colina", "SBC", "clBlue", "clBlack", "clWhite", 27, -1},
    {"Democrata_de_Tabuã", "DTA", "clBackground", "clWhite", "clBackground", 28, 14},
    {"Princesa_do_Sertão", "PDS", "clMaroon", "clYellow", "clMaroon", 29, -11},
    {"Rio_Claro_Futebol", "RCF", "clBlue", "clWhite", "clBlue", 30, -4},
    {"Aurora_de_Jerônimo", "AUJ", "clSkyBlue", "clMaroon", "clWhite", 31, -35},
    {"Caiçara_Esporte_Clube", "CEC", "clYellow", "clBlue", "clYellow", 32, -7},
    {"Pioneiro_do_Tocantins", "PTO", "clGreen", "clRed", "clWhite", 33, -15},
    {"Olímpico_de_Ribamar", "ORI", "clWhite", "clGreen", "clWhite", 34, -3},
    {"Guarany_da_Fronteira", "GFR", "clYellow", "clRed", "clBlack", 35, -22},
    {"Imperial_de_Caxangá", "ICX", "clBlack", "clWhite", "clYellow", 36, 5},
    {"Cometa_Azul_FC", "CAZ", "clBlue", "clSkyBlue", "clWhite", 37, -9},
    {"Operário_Serra_Azul", "OSA", "clSkyBlue", "clBlack", "clSkyBlue", 0, -14},
    {"Monte_Alegre_Clube", "MAC", "clGreen", "clMaroon", "clWhite", 12, -30},
};

// A row's place is its identity: novo_estadio writes row e as code e + 1, and the home number of a
// clube_modelo is a row index, so it is one less than the ground's code. Home 12 of
// Real_Monte_Alegre means Estádio_Municipal, which the file carries as code 13. Putting a row in
// the middle therefore moves every later club to another ground. Capacity hangs on the place too:
// row 0 gets 80000, and rows 4, 13, 22 and 31 (e % 9 == 4) draw a small ground of 3000 to 6000.
const estadio_modelo ESTADIOS_MODELO[38] = {
    {"Estádio_Cândido_Reis", "Serra_Azul"},
    {"Arena_Ribeirinha", "Ribeirinha_do_Sul"},
    {"Estádio_Otávio_Mourão", "Campo_Belo"},
    {"Arena_do_Ipê", "Vale_do_Ipê"},
    {"Estádio_Benedito_Lâmego", "Vale_do_Sol"},
    {"Estádio_da_Estação", "Porto_Norte"},
    {"Estádio_Pirapó", "Pirapó"},
    {"Estádio_Olavo_Brêtas", "Serra_Alta"},
    {"Arena_Fênix", "Lagoa_Dourada"},
    {"Estádio_Zé_do_Rádio", "Itaîpe"},
    {"Estádio_Tupã", "Tupã_Mirim"},
    {"Estádio_Jerônimo_Paixão", "Oeste_Verde"},
    {"Estádio_Municipal", "Monte_Alegre"},
    {"Estádio_Vitória", "Vitória_do_Sul"},
    {"Estádio_da_Alvorada", "Alvorada_da_Serra"},
    {"Estádio_Tomé_Falcão", "Itapé"},
    {"Estádio_Independência", "Nova_Independência"},
    {"Estádio_Ferroviário", "Lajeado_Grande"},
    {"Estádio_do_Araçá", "Araçá"},
    {"Estádio_da_Lagoa", "Lagoa_Seca"},
    {"Estádio_Jacuí", "Jacuí"},
    {"Estádio_dos_Três_Rios", "Três_Rios"},
    {"Arena_Palmeiral", "Palmeiral"},
    {"Estádio_Piracema", "Piracema"},
    {"Estádio_do_Planalto", "Planalto_Verde"},
    {"Estádio_da_Cachoeira", "Cachoeira_Funda"},
    {"Estádio_do_Cerrado", "Cerrado_Alto"},
    {"Estádio_São_Bento", "São_Bento_da_Colina"},
    {"Estádio_Tabuã", "Tabuã"},
    {"Estádio_do_Sertão", "Sertão_Bonito"},
    {"Estádio_Rio_Claro", "Rio_Claro_do_Sul"},
    {"Estádio_Aurora", "São_Jerônimo_Velho"},
    {"Arena_Caiçara", "Praia_Caiçara"},
    {"Estádio_Pioneiro", "Palmas_Velha"},
    {"Estádio_Olímpico", "Ribamar"},
    {"Estádio_da_Fronteira", "Fronteira_Seca"},
    {"Estádio_Imperial", "Caxangá"},
    {"Estádio_do_Cometa", "Sete_Lagoas_Novas"},
};

// nome_pessoa picks from here by index, with the second of its two draws, and puts the first name
// before an underscore and the surname. The order is part of the default league: with the same
// seed, swapping two entries renames the people who drew them. Nothing there looks for repeats, so
// two players may share a full name. Each entry must be free of blanks and inside Latin-1, or
// palavra throws.
const char* const PRENOMES[] = {
    "Álvaro", "Élton",  "Ézio",    "Ângelo",  "João",   "Sebastião", "José",    "Fábio",
    "Cláudio", "Vinícius", "Nélson", "Tomé",   "Luís",   "Mário",     "Antônio", "Jerônimo",
    "Inácio", "Rômulo", "Ênio",    "Rogério", "Márcio", "Júlio",     "Sérgio",  "Otávio",
    "Flávio", "Caíque", "Renê",    "Simão",   "Dimas",  "Heitor",    "Ítalo",   "Téo",
    "Adão",   "Bráulio", "Estêvão", "Gonçalo", "Wálter", "Lúcio",    "Tâmis",   "Cássio",
};
// Counted here because the header declares the array without a length, so sizeof would not compile
// in another source file. It follows the list by itself: 40 names now, drawn as entre(0, 39). A
// new name widens that range, so even one added at the end can change which names the fixed seed
// gives.
const int NUM_PRENOMES = sizeof(PRENOMES) / sizeof(PRENOMES[0]);

// Drawn first, before the first name. Length matters as a pair: palavra counts Latin-1 bytes,
// where an accented letter takes one, and wants room for the closing zero. The longest pairs now,
// such as Sebastião_Magalhães, take 9 + 1 + 9 = 19 bytes, so the name field needs at least 20. A
// longer surname may pass until a draw joins it to a long first name.
const char* const SOBRENOMES[] = {
    "Câmara",  "Lâmego",   "Guaîra",    "Côrtes",   "Nóbrega",   "Falcão",  "Simões",   "Gonçalves",
    "Peçanha", "Brandão",  "Aragão",    "Mourão",   "Tavares",   "Quintela", "Barbosa", "Teixeira",
    "Magalhães", "Assunção", "Conceição", "Ribamar", "Araújo",   "Sabóia",  "Pimentel", "Valadares",
    "Bezerra", "Damasceno", "Furtado",  "Guimarães", "Holanda",  "Junqueira", "Leitão", "Macêdo",
    "Nogueira", "Paixão",  "Queiroz",   "Rebouças", "Sampaio",   "Toledo",  "Uchôa",    "Xavier",
    "Éboli",   "Álvares",  "Brêtas",    "Sá",       "Lóssio",    "Ipiranga", "Pêgo",    "Tibúrcio",
};
// 48 surnames now, so the draw is entre(0, 47). With 40 first names that makes 1920 possible full
// names.
const int NUM_SOBRENOMES = sizeof(SOBRENOMES) / sizeof(SOBRENOMES[0]);

}  // namespace gerador
