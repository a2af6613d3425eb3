"""A projection of many seasons of a division, plotted: each club's mean points and its
share of the titles. Notebook-style: run it cell by cell, or whole.
    python3 projecao.py /path/to/league [SEASONS] [DIVISION]
(apt-get install python3-matplotlib)"""
# %% The league and the projection: the seasons play on two threads, the interpreter free.
import sys
import time

import partida

pasta = sys.argv[1] if len(sys.argv) > 1 else "."
temporadas = int(sys.argv[2]) if len(sys.argv) > 2 else 100
divisao = int(sys.argv[3]) if len(sys.argv) > 3 else 1
liga = partida.Liga(pasta)
inicio = time.monotonic()
proj = liga.temporadas(temporadas, divisao=divisao, jobs=2)
print(f"{temporadas} seasons of division {divisao} in {time.monotonic() - inicio:.1f} s")

# %% The clubs as the projection lists them (docs/temporada.md: the projection line).
clubes = sorted(proj["projecao"]["clubes"], key=lambda c: c["media_pontos"], reverse=True)
for c in clubes[:5]:
    print(f'{c["nome"]:28} {c["media_pontos"]:5.1f} points, champion in {100 * c["parte_titulos"]:.0f} % of seasons')

# %% The plot.
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt

nomes = [c["nome"] for c in clubes][::-1]
fig, (pontos, titulos) = plt.subplots(1, 2, figsize=(11, 6), sharey=True)
pontos.barh(nomes, [c["media_pontos"] for c in clubes][::-1], color="#2a7")
pontos.set_xlabel(f"mean points a season ({temporadas} seasons)")
titulos.barh(nomes, [100 * c["parte_titulos"] for c in clubes][::-1], color="#c83")
titulos.set_xlabel("champion, % of the seasons")
fig.suptitle(f"Division {divisao}: projection")
fig.tight_layout()
fig.savefig("projecao.png", dpi=100)
print("projecao.png")
