"""The match engine of a football management game, from Python.

    import partida
    liga = partida.Liga("/path/to/league")        # the folder holding data/config/
    linha = liga.jogar("GCB", "EDO", semente=6)   # the result line, as a dict
    proj = liga.temporadas(50, divisao=1, jobs=2)  # the projection of 50 seasons

A thin layer over libpartida's C interface (include/partida.h) through ctypes: nothing
to compile, the same library a game links, and the interpreter's lock released while the
engine plays, so threads of Python play matches side by side. Every line is the one the
program `partida` prints for the same league, pairing and seed.
"""

import ctypes
import ctypes.util
import json
import os

__all__ = ["Liga", "Erro", "versao"]

_ABI = 1


def _carregar():
    # A library named by the environment (a build tree), else the one installed.
    caminho = os.environ.get("PARTIDA_BIBLIOTECA")
    if not caminho:
        caminho = ctypes.util.find_library("partida") or "libpartida.so.%d" % _ABI
    return ctypes.CDLL(caminho)


class _Erro(ctypes.Structure):
    _fields_ = [("codigo", ctypes.c_int), ("mensagem", ctypes.c_char * 1024)]


class _Clube(ctypes.Structure):
    _fields_ = [("indice", ctypes.c_int), ("cod", ctypes.c_int), ("divisao", ctypes.c_int),
                ("abrev", ctypes.c_char * 8), ("nome", ctypes.c_char * 96)]


class _Jogador(ctypes.Structure):
    _fields_ = [("cod", ctypes.c_int), ("goleiro", ctypes.c_int), ("posicao", ctypes.c_int), ("numero", ctypes.c_int),
                ("nome", ctypes.c_char * 64)] + [(nome, ctypes.c_int) for nome in (
                    "velocidade", "forca", "resistencia", "chute", "passe", "finta", "cruzamento", "cabeceio",
                    "desarme", "intercep", "defesa", "reflexo", "saidagol", "level", "xp")]


class _Confronto(ctypes.Structure):
    _fields_ = [("mandante", ctypes.c_int), ("visitante", ctypes.c_int),
                ("formacao", ctypes.c_int * 2), ("semente", ctypes.c_uint32)]


class _Lado(ctypes.Structure):
    _fields_ = [(nome, ctypes.c_int) for nome in
                ("gols", "posse", "chutes", "passes_errados", "impedimentos", "desarmes")]


class _Resultado(ctypes.Structure):
    _fields_ = [("lado", _Lado * 2), ("json", ctypes.c_void_p), ("json_tamanho", ctypes.c_size_t)]


class _OpcoesTemporada(ctypes.Structure):
    _fields_ = [("divisao", ctypes.c_int), ("semente", ctypes.c_uint32), ("temporadas", ctypes.c_int),
                ("fios", ctypes.c_int), ("projetar", ctypes.c_int)]


_PROGRESSO = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_longlong, ctypes.c_longlong)

_lib = _carregar()
_lib.partida_versao.restype = ctypes.c_char_p
_lib.partida_liga_abrir.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(_Erro)]
_lib.partida_liga_fechar.argtypes = [ctypes.c_void_p]
_lib.partida_liga_regras.argtypes = [ctypes.c_void_p]
_lib.partida_liga_regras.restype = ctypes.c_char_p
_lib.partida_liga_avisos.argtypes = [ctypes.c_void_p]
_lib.partida_liga_avisos.restype = ctypes.c_char_p
_lib.partida_liga_num_clubes.argtypes = [ctypes.c_void_p]
_lib.partida_liga_clube.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(_Clube), ctypes.POINTER(_Erro)]
_lib.partida_liga_num_jogadores.argtypes = [ctypes.c_void_p, ctypes.c_int]
_lib.partida_liga_jogador.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(_Jogador),
                                      ctypes.POINTER(_Erro)]
_lib.partida_liga_achar_clube.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(_Erro)]
_lib.partida_jogar.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Confronto), ctypes.POINTER(_Resultado),
                               ctypes.POINTER(_Erro)]
_lib.partida_resultado_liberar.argtypes = [ctypes.POINTER(_Resultado)]
_lib.partida_temporadas.argtypes = [ctypes.c_void_p, ctypes.POINTER(_OpcoesTemporada), _PROGRESSO, ctypes.c_void_p,
                                    ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(_Erro)]
_lib.partida_liberar.argtypes = [ctypes.c_void_p]

if _lib.partida_versao_numero() // 10000 != _ABI:
    raise ImportError("libpartida %s is not of interface %d" % (_lib.partida_versao().decode(), _ABI))


def versao():
    """The library's version, as "1.0.0"."""
    return _lib.partida_versao().decode()


class Erro(Exception):
    """A refusal of the engine: `codigo` is the C interface's code, the text its message."""

    def __init__(self, codigo, mensagem):
        super().__init__(mensagem)
        self.codigo = codigo


def _conferir(codigo, erro):
    if codigo != 0:
        raise Erro(codigo, erro.mensagem.decode("utf-8", "replace"))


class Liga:
    """A league read from its folder (the one holding data/config/, or data/ itself).

    Only read once open: any number of threads may play over it at once."""

    def __init__(self, pasta):
        pasta = os.fspath(pasta)
        if os.path.basename(os.path.normpath(pasta)) == "data" and os.path.isdir(os.path.join(pasta, "config")):
            pasta = os.path.dirname(os.path.normpath(pasta)) or "."
        self._liga = ctypes.c_void_p()
        erro = _Erro()
        _conferir(_lib.partida_liga_abrir(pasta.encode(), ctypes.byref(self._liga), ctypes.byref(erro)), erro)

    def __del__(self):
        if getattr(self, "_liga", None):
            _lib.partida_liga_fechar(self._liga)
            self._liga = None

    @property
    def regras(self):
        """The digest naming the league's rules profile, "" without one."""
        return _lib.partida_liga_regras(self._liga).decode()

    @property
    def avisos(self):
        """The warnings read with the league, one a line."""
        return _lib.partida_liga_avisos(self._liga).decode("utf-8", "replace").splitlines()

    def clubes(self):
        """Every club: a dict of its index, code, division, abbreviation and name."""
        lista = []
        for i in range(_lib.partida_liga_num_clubes(self._liga)):
            c, erro = _Clube(), _Erro()
            _conferir(_lib.partida_liga_clube(self._liga, i, ctypes.byref(c), ctypes.byref(erro)), erro)
            lista.append({"indice": c.indice, "cod": c.cod, "divisao": c.divisao,
                          "abrev": c.abrev.decode(), "nome": c.nome.decode()})
        return lista

    def jogadores(self, clube):
        """A club's players (by its index or as `clube` finds it): its keepers, then its
        outfielders, each a dict of his code, line, number, name and ratings."""
        indice = clube if isinstance(clube, int) and 0 <= clube < _lib.partida_liga_num_clubes(self._liga) \
            else self.clube(clube)
        lista = []
        for i in range(_lib.partida_liga_num_jogadores(self._liga, indice)):
            j, erro = _Jogador(), _Erro()
            _conferir(_lib.partida_liga_jogador(self._liga, indice, i, ctypes.byref(j), ctypes.byref(erro)), erro)
            d = {nome: getattr(j, nome) for nome, _ in _Jogador._fields_}
            d["goleiro"] = bool(j.goleiro)
            d["nome"] = j.nome.decode()
            lista.append(d)
        return lista

    def clube(self, pedido):
        """The index of the club `pedido` names: code, abbreviation, name or a part of it."""
        if isinstance(pedido, int):
            pedido = str(pedido)
        i, erro = ctypes.c_int(-1), _Erro()
        _conferir(_lib.partida_liga_achar_clube(self._liga, pedido.encode(), ctypes.byref(i), ctypes.byref(erro)), erro)
        return i.value

    def jogar(self, mandante, visitante, semente=1, formacoes=(0, 0)):
        """Plays the match headless; its result line as a dict (the program's line)."""
        return json.loads(self.jogar_linha(mandante, visitante, semente, formacoes))

    def jogar_linha(self, mandante, visitante, semente=1, formacoes=(0, 0)):
        """The same, the line itself as the program prints it (without its newline)."""
        c = _Confronto(self.clube(mandante), self.clube(visitante), (ctypes.c_int * 2)(*formacoes), semente)
        r, erro = _Resultado(), _Erro()
        _conferir(_lib.partida_jogar(self._liga, ctypes.byref(c), ctypes.byref(r), ctypes.byref(erro)), erro)
        try:
            return ctypes.string_at(r.json, r.json_tamanho).decode()
        finally:
            _lib.partida_resultado_liberar(ctypes.byref(r))

    def temporadas(self, n, divisao=1, semente=1, jobs=2, projetar=True, progresso=None):
        """Plays `n` seasons of a division on `jobs` threads. With `projetar` the projection
        of them (a dict, the line `partida --temporadas N` ends with); without, every line
        `partida --temporada` prints (match lines and tables) as dicts. `progresso(feitas, total)`
        is called after each match; a true return stops the run (Erro)."""
        linhas = [json.loads(l) for l in self.temporadas_linhas(n, divisao, semente, jobs, projetar, progresso)]
        return linhas[-1] if projetar else linhas

    def temporadas_linhas(self, n, divisao=1, semente=1, jobs=2, projetar=True, progresso=None):
        """The same, the lines themselves as the program prints them (without newlines)."""
        o = _OpcoesTemporada(divisao, semente, n, jobs, 1 if projetar else 0)
        chamar = _PROGRESSO((lambda _d, feitas, total: 1 if progresso(feitas, total) else 0) if progresso
                            else (lambda _d, feitas, total: 0))
        saida, erro = ctypes.c_void_p(), _Erro()
        _conferir(_lib.partida_temporadas(self._liga, ctypes.byref(o), chamar, None, ctypes.byref(saida),
                                          ctypes.byref(erro)), erro)
        try:
            return ctypes.string_at(saida).decode().splitlines()
        finally:
            _lib.partida_liberar(saida)
