"""Ratings that never backfire: a mid-table club of a division, each of its ratings raised
by 20 for its whole squad (capped at 100), plays the same seasons as the league unchanged;
its mean points a season are set beside the unchanged league's. A rating that plays its
part wins points; none should lose them.
    python3 notas.py LEAGUE [SEASONS=30] [DIVISION=1] [--minimo POINTS] [--todas POINTS]
With --minimo, exits 1 when any rating's gain falls below POINTS (--todas: when every
rating raised together gains less than POINTS). The league's folder is read, never
written: each variant is a copy in a temporary folder."""
import os
import shutil
import sys
import tempfile

import partida

# Each rating: the file and the 1-based field it is in (docs/liga.md), and for the keeper
# the two that make his saving.
NOTAS = [
    ("velocidade", "jogadores.txt", (10,)),
    ("passe", "jogadores.txt", (15,)),
    ("chute", "jogadores.txt", (14,)),
    ("finta", "jogadores.txt", (16,)),
    ("desarme", "jogadores.txt", (19,)),
    ("intercep", "jogadores.txt", (20,)),
    ("forca", "jogadores.txt", (12,)),
    ("resistencia", "jogadores.txt", (13,)),
    ("cabeceio", "jogadores.txt", (18,)),
    ("cruzamento", "jogadores.txt", (17,)),
    ("defesa+reflexo", "goleiros.txt", (14, 15)),
]
CLUBE = {"jogadores.txt": 22, "goleiros.txt": 18}  # the club's field
MAIS = 20


def argumentos(argv):
    posicionais, opcoes = [], {}
    i = 0
    while i < len(argv):
        if argv[i] in ("--minimo", "--todas"):
            opcoes[argv[i][2:]] = float(argv[i + 1])
            i += 2
        else:
            posicionais.append(argv[i])
            i += 1
    return posicionais, opcoes


def subir(caminho, clube, campos):
    """The club's men in `caminho` with `campos` raised, the file's bytes kept otherwise."""
    with open(caminho, "rb") as f:
        linhas = f.read().split(b"\n")
    arquivo = os.path.basename(caminho)
    for k, linha in enumerate(linhas):
        partes = linha.split(b" ")
        if len(partes) < CLUBE[arquivo] or partes[CLUBE[arquivo] - 1].strip() != str(clube).encode():
            continue
        for campo in campos:
            partes[campo - 1] = str(min(100, int(partes[campo - 1]) + MAIS)).encode()
        linhas[k] = b" ".join(partes)
    with open(caminho, "wb") as f:
        f.write(b"\n".join(linhas))


def pontos(pasta, temporadas, divisao, clube):
    proj = partida.Liga(pasta).temporadas(temporadas, divisao=divisao, jobs=2)
    for c in proj["projecao"]["clubes"]:
        if c["cod"] == clube:
            return c["media_pontos"]
    raise SystemExit(f"notas: club {clube} played no season of division {divisao}")


def main():
    posicionais, opcoes = argumentos(sys.argv[1:])
    liga = posicionais[0] if posicionais else "."
    temporadas = int(posicionais[1]) if len(posicionais) > 1 else 30
    divisao = int(posicionais[2]) if len(posicionais) > 2 else 1
    base = partida.Liga(liga).temporadas(temporadas, divisao=divisao, jobs=2)["projecao"]["clubes"]
    # The club in the middle of the unchanged league's table.
    meio = sorted(base, key=lambda c: c["media_pontos"])[len(base) // 2]
    clube, inicial = meio["cod"], meio["media_pontos"]
    print(f"{meio['nome']} (cod {clube}), {temporadas} seasons of division {divisao}, seeds 1 on: "
          f"{inicial:.1f} points a season unchanged")
    print(f"{'rating +' + str(MAIS):24} {'points':>7} {'gain':>6}")
    falhas = []
    with tempfile.TemporaryDirectory() as tmp:
        variantes = NOTAS + [("everything", None, None)]
        for nome, arquivo, campos in variantes:
            pasta = os.path.join(tmp, nome)
            shutil.copytree(os.path.join(liga, "data"), os.path.join(pasta, "data"))
            config = os.path.join(pasta, "data", "config")
            if arquivo:
                subir(os.path.join(config, arquivo), clube, campos)
            else:
                for _, a, c in NOTAS:
                    subir(os.path.join(config, a), clube, c)
            p = pontos(pasta, temporadas, divisao, clube)
            ganho = p - inicial
            print(f"{nome:24} {p:7.1f} {ganho:+6.1f}", flush=True)
            minimo = opcoes.get("todas") if not arquivo else opcoes.get("minimo")
            if minimo is not None and ganho < minimo:
                falhas.append(f"{nome} {ganho:+.1f} (at least {minimo:+.1f})")
            shutil.rmtree(pasta)
    if falhas:
        print("notas: below the least gain: " + "; ".join(falhas), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
