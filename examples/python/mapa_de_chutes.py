"""A season's shot map: where every shot of a division's season was struck, drawn on the
half of the pitch it attacked, each shot a dot (a goal red, one on target orange, a block
blue, the rest grey), as an SVG any browser shows. Read from the result lines' places
(docs/resultado.md: "Where"); nothing but the standard library.
    python3 mapa_de_chutes.py /path/to/league [SEASONS] [DIVISION] [mapa.svg]"""
import json
import math
import statistics
import sys

import partida

pasta = sys.argv[1] if len(sys.argv) > 1 else "."
temporadas = int(sys.argv[2]) if len(sys.argv) > 2 else 1
divisao = int(sys.argv[3]) if len(sys.argv) > 3 else 1
saida = sys.argv[4] if len(sys.argv) > 4 else "mapa_de_chutes.svg"

# Each shot with how it ended: the events that follow a `chute` tell it.
chutes = []  # (x, y, how it ended)


def ler(linha):
    dados = json.loads(linha)
    aberto = None
    for e in dados.get("eventos", []):
        tipo = e["tipo"]
        if tipo == "chute":
            aberto = [e["x"], e["y"], "fora"]
            chutes.append(aberto)
        elif aberto and tipo == "gol":
            aberto[2], aberto = "gol", None
        elif aberto and tipo == "defesa" and len(e["jogadores"]) == 2:
            aberto[2], aberto = "no_alvo", None
        elif aberto and tipo == "interceptacao" and e.get("bloqueio"):
            aberto[2], aberto = "bloqueado", None
        elif aberto and tipo in ("chute_fora", "trave"):
            aberto = None


partida.Liga(pasta).temporadas_linhas(temporadas, divisao=divisao, projetar=False, a_cada_linha=ler)

# The half pitch the shots attacked: x 52.5 to 105 m across the picture, 10 px a metre.
ESCALA, MEIO = 10, 52.5
def px(x, y):
    return (y * ESCALA, (x - MEIO) * ESCALA)  # the goal at the bottom


cores = {"gol": "#d22", "no_alvo": "#e90", "bloqueado": "#36c", "fora": "#999"}
largura, altura = 68 * ESCALA, (105 - MEIO) * ESCALA
partes = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{largura}" height="{altura}" '
          f'viewBox="0 0 {largura} {altura}">',
          f'<rect width="{largura}" height="{altura}" fill="#3a7d3a"/>']
# The penalty area, the goal area and the goal.
for (x0, y0, x1, y1) in ((88.5, 13.85, 105, 54.15), (99.5, 24.85, 105, 43.15), (104.5, 30.34, 105, 37.66)):
    (a, b), (c, d) = px(x0, y0), px(x1, y1)
    partes.append(f'<rect x="{a:.1f}" y="{b:.1f}" width="{c - a:.1f}" height="{d - b:.1f}" '
                  f'fill="none" stroke="#fff" stroke-width="2"/>')
for x, y, fim in chutes:
    a, b = px(x, y)
    partes.append(f'<circle class="{fim}" cx="{a:.1f}" cy="{b:.1f}" r="4" fill="{cores[fim]}" fill-opacity="0.6"/>')
partes.append("</svg>")
with open(saida, "w") as f:
    f.write("\n".join(partes) + "\n")

# The figures under the map.
na_area = sum(1 for x, y, _ in chutes if x >= 88.5 and 13.85 <= y <= 54.15)
distancias = [math.hypot(105 - x, 34 - y) for x, y, _ in chutes]
gols = sum(1 for *_, fim in chutes if fim == "gol")
print(f"{len(chutes)} shots, {gols} goals from shots; {100 * na_area / max(len(chutes), 1):.0f} % from the area, "
      f"median {statistics.median(distancias) if distancias else 0:.1f} m from goal: {saida}")
