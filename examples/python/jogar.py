"""The same client in Python, over the installed module:
    python3 jogar.py PASTA MANDANTE VISITANTE SEMENTE DIVISAO SEMENTE_DA_TEMPORADA
prints a match's line and a division's season's lines, as the program prints them."""
import sys

import partida

pasta, mandante, visitante, semente, divisao, semente_temporada = sys.argv[1:]
liga = partida.Liga(pasta)
print(liga.jogar_linha(mandante, visitante, semente=int(semente)))
for linha in liga.temporadas_linhas(1, divisao=int(divisao), semente=int(semente_temporada), projetar=False):
    print(linha)
