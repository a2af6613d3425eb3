"""The match engine of a football management game, from Python.

    import partida
    liga = partida.Liga("/path/to/league")        # the folder holding data/config/
    linha = liga.jogar("GCB", "EDO", semente=6)   # the result line, as a dict
    proj = liga.temporadas(50, divisao=1, jobs=2)  # the projection of 50 seasons
    [t] = liga.temporadas(1, projetar=False)      # a season's matches and table, as numbers

A thin layer over libpartida's C interface (include/partida.h) through ctypes: nothing
to compile, the same library a game links, and the interpreter's lock released while the
engine plays, so threads of Python play matches side by side. Every line is the one the
program `partida` prints for the same league, pairing and seed.

One rule for every call:
- A club is given by its code (an int: its `cod` in times.txt), by a str as a person types
  it (its name, abbreviation or code; accents and case ignored, or a part of the name only
  it holds), or by the dict clubes() or clube() gave for it. Anything else (a bool, a float,
  a dict of another league) is refused: nothing is read two ways.
- A number that crosses to C must fit the C type that takes it (a seed 0..4294967295, any
  other number a C int); one that does not is refused with ValueError naming the argument
  and the range, never wrapped.
- A callback (progresso, a_cada_linha) stops a run only by returning False: what it returns
  otherwise (None, a count, True) lets the run go on, so a file's write serves as
  a_cada_linha. An exception it raises stops the run and comes out of the call itself.
"""

import ctypes
import json
import operator
import os

__all__ = ["Liga", "Jogo", "Erro", "versao"]

_ABI = 2
# The interface's release that brought the last thing the module reads (where events happened).
_VERSAO_MINIMA = 20200


def _carregar():
    nome = "libpartida.so.%d" % _ABI
    # A library named by the environment (a build tree's) before any other.
    nomeada = os.environ.get("PARTIDA_BIBLIOTECA")
    if nomeada:
        try:
            return ctypes.CDLL(nomeada)
        except OSError as e:
            raise ImportError("partida: cannot load the library PARTIDA_BIBLIOTECA names (%s)" % e) from e
    tentativas = []
    # Installed, the module is told where the install put the library (_instalacao, written
    # by the build), so it loads with PYTHONPATH alone whether or not the dynamic linker
    # searches that prefix ($HOME/opt). The source tree's module has no such file.
    try:
        from . import _instalacao
    except ImportError:
        _instalacao = None
    if _instalacao is not None:
        pasta = os.path.join(os.path.dirname(os.path.abspath(__file__)), _instalacao.PASTA_DA_BIBLIOTECA)
        caminho = os.path.join(os.path.normpath(pasta), nome)
        if os.path.exists(caminho):
            try:
                return ctypes.CDLL(caminho)
            except OSError as e:
                tentativas.append(str(e))
        else:
            tentativas.append("%s: no such file" % caminho)
    # Else the dynamic linker's own search: LD_LIBRARY_PATH, its cache (ldconfig), /usr/lib.
    try:
        return ctypes.CDLL(nome)
    except OSError as e:
        tentativas.append("the dynamic linker: %s" % e)
    raise ImportError("partida: cannot load %s (%s). Set LD_LIBRARY_PATH to the folder holding it, or "
                      "PARTIDA_BIBLIOTECA to the library itself; after installing under /usr/local, run ldconfig "
                      "as root" % (nome, "; ".join(tentativas)))


class _Medido(ctypes.Structure):
    # A struct the C interface lets grow: its size first (partida.h, "Structs that grow"),
    # set from this module's own declaration of it, the rest zero.
    def __init__(self, *campos, **nomeados):
        super().__init__(ctypes.sizeof(type(self)), *campos, **nomeados)


_TAMANHO = [("tamanho", ctypes.c_size_t)]


class _Erro(_Medido):
    _fields_ = _TAMANHO + [("codigo", ctypes.c_int), ("mensagem", ctypes.c_void_p)]


class _Clube(_Medido):
    _fields_ = _TAMANHO + [("indice", ctypes.c_int), ("cod", ctypes.c_int), ("divisao", ctypes.c_int),
                           ("abrev", ctypes.c_char * 8), ("nome", ctypes.c_char * 96)]


_NOTAS = ("velocidade", "forca", "resistencia", "chute", "passe", "finta", "cruzamento", "cabeceio", "desarme",
          "intercep", "defesa", "reflexo", "saidagol", "level", "xp")


class _Jogador(_Medido):
    _fields_ = _TAMANHO + [("cod", ctypes.c_int), ("goleiro", ctypes.c_int), ("posicao", ctypes.c_int),
                           ("numero", ctypes.c_int), ("nome", ctypes.c_char * 64)] + \
        [(nome, ctypes.c_int) for nome in _NOTAS]


class _Escalacao(_Medido):
    _fields_ = _TAMANHO + [("num_goleiros", ctypes.c_int), ("goleiros", ctypes.c_int * 3),
                           ("num_jogadores", ctypes.c_int), ("jogadores", ctypes.c_int * 17)]


class _Confronto(_Medido):
    _fields_ = _TAMANHO + [("mandante", ctypes.c_int), ("visitante", ctypes.c_int),
                           ("formacao", ctypes.c_int * 2), ("semente", ctypes.c_uint32),
                           ("escalacao", ctypes.POINTER(_Escalacao) * 2)]


class _Lado(ctypes.Structure):
    _fields_ = [(nome, ctypes.c_int) for nome in
                ("gols", "posse", "chutes", "passes_errados", "impedimentos", "desarmes")]


_NUMEROS = ("gols", "chutes", "passes", "passes_perdidos", "desarmes", "impedimentos", "defesas")


class _Numeros(ctypes.Structure):
    _fields_ = [("cod", ctypes.c_int), ("goleiro", ctypes.c_int), ("numero", ctypes.c_int),
                ("nome", ctypes.c_char * 64)] + [(nome, ctypes.c_int) for nome in _NUMEROS]


class _Evento(_Medido):
    _fields_ = _TAMANHO + [(nome, ctypes.c_int) for nome in
                           ("tipo", "tempo", "minuto", "segundo", "lado", "num_jogadores")] + \
        [("jogadores", ctypes.c_int * 2), ("formacao", ctypes.c_int), ("tem_lugar", ctypes.c_int),
         ("x", ctypes.c_double), ("y", ctypes.c_double), ("de_cabeca", ctypes.c_int), ("bloqueio", ctypes.c_int),
         ("rebote", ctypes.c_int)]


class _Ordem(_Medido):
    _fields_ = _TAMANHO + [(nome, ctypes.c_int) for nome in ("tipo", "lado", "formacao", "sai", "entra")]


class _Entrada(ctypes.Structure):
    _fields_ = [(nome, ctypes.c_int) for nome in ("lado", "tempo", "minuto", "segundo", "sai")] + \
        [("jogador", _Numeros)]


class _Resultado(_Medido):
    _fields_ = _TAMANHO + [("evento_tamanho", ctypes.c_size_t), ("lado", _Lado * 2),
                           ("jogadores", (_Numeros * 11) * 2), ("terminou", ctypes.c_int),
                           ("num_eventos", ctypes.c_int), ("eventos", ctypes.POINTER(_Evento)),
                           ("json", ctypes.c_void_p), ("json_tamanho", ctypes.c_size_t),
                           ("num_entraram", ctypes.c_int), ("entraram", ctypes.POINTER(_Entrada))]

    def __init__(self):
        super().__init__(ctypes.sizeof(_Evento))


class _Ponto(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int)]


class _Estado(_Medido):
    _fields_ = _TAMANHO + [(nome, ctypes.c_int) for nome in
                           ("quadro", "terminou", "periodo", "minuto", "segundo", "lance", "com_bola")] + \
        [("bola", _Ponto), ("bola_raio", ctypes.c_int), ("jogador", (_Ponto * 11) * 2), ("lado", _Lado * 2),
         ("jogadores", (_Numeros * 11) * 2), ("num_eventos", ctypes.c_int), ("narracao", ctypes.c_char * 512)]


class _OpcoesTemporada(_Medido):
    _fields_ = _TAMANHO + [("divisao", ctypes.c_int), ("semente", ctypes.c_uint32), ("temporadas", ctypes.c_int),
                           ("fios", ctypes.c_int), ("projetar", ctypes.c_int)]


class _Disputada(_Medido):
    _fields_ = _TAMANHO + [(nome, ctypes.c_int) for nome in ("temporada", "indice", "rodada", "mandante",
                                                             "visitante")] + \
        [("lado", _Lado * 2), ("semente", ctypes.c_uint32)]


_COLUNAS = ("jogos", "vitorias", "empates", "derrotas", "gols_pro", "gols_contra", "saldo", "pontos")


class _LinhaTabela(_Medido):
    _fields_ = _TAMANHO + [("posicao", ctypes.c_int), ("clube", ctypes.c_int)] + \
        [(nome, ctypes.c_int) for nome in _COLUNAS]


class _Tabela(_Medido):
    _fields_ = _TAMANHO + [("temporada", ctypes.c_int), ("num_linhas", ctypes.c_int),
                           ("linhas", ctypes.POINTER(_LinhaTabela)), ("semente", ctypes.c_uint32)]


_PROGRESSO = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_longlong, ctypes.c_longlong)
_SAIDA = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t)
_RECEBER_DISPUTADA = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_Disputada))
_RECEBER_TABELA = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_Tabela))


class _Destino(_Medido):
    _fields_ = _TAMANHO + [("disputada_tamanho", ctypes.c_size_t), ("tabela_tamanho", ctypes.c_size_t),
                           ("linha_tabela_tamanho", ctypes.c_size_t), ("dados", ctypes.c_void_p),
                           ("linha", _SAIDA), ("disputada", _RECEBER_DISPUTADA), ("tabela", _RECEBER_TABELA),
                           ("progresso", _PROGRESSO)]

    def __init__(self):
        super().__init__(ctypes.sizeof(_Disputada), ctypes.sizeof(_Tabela), ctypes.sizeof(_LinhaTabela))

_lib = _carregar()
_lib.partida_versao.restype = ctypes.c_char_p
if _lib.partida_versao_numero() // 10000 != _ABI:
    raise ImportError("libpartida %s is not of interface %d" % (_lib.partida_versao().decode(), _ABI))
if _lib.partida_versao_numero() < _VERSAO_MINIMA:
    raise ImportError("libpartida %s is older than the module, which needs %d.%d"
                      % (_lib.partida_versao().decode(), _VERSAO_MINIMA // 10000, _VERSAO_MINIMA // 100 % 100))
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
_lib.partida_liga_escalar.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(_Escalacao),
                                      ctypes.POINTER(_Erro)]
_lib.partida_jogo_abrir.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Confronto), ctypes.POINTER(ctypes.c_void_p),
                                    ctypes.POINTER(_Erro)]
_lib.partida_jogo_avancar.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(_Erro)]
_lib.partida_jogo_estado.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Estado), ctypes.POINTER(_Erro)]
_lib.partida_jogo_comandar.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Ordem), ctypes.POINTER(_Erro)]
_lib.partida_jogo_gravar.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(_Erro)]
_lib.partida_jogo_evento.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(_Evento), ctypes.POINTER(_Erro)]
_lib.partida_jogo_resultado.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Resultado), ctypes.POINTER(_Erro)]
_lib.partida_jogo_fechar.argtypes = [ctypes.c_void_p]
_lib.partida_gravar.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Confronto), ctypes.c_char_p,
                                ctypes.POINTER(_Resultado), ctypes.POINTER(_Erro)]
_lib.partida_rever.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(_Resultado), ctypes.POINTER(_Erro)]
_lib.partida_temporadas.argtypes = [ctypes.c_void_p, ctypes.POINTER(_OpcoesTemporada), _PROGRESSO, ctypes.c_void_p,
                                    ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(_Erro)]
_lib.partida_liberar.argtypes = [ctypes.c_void_p]
_lib.partida_erro_liberar.argtypes = [ctypes.POINTER(_Erro)]
_lib.partida_temporadas_linhas.argtypes = [ctypes.c_void_p, ctypes.POINTER(_OpcoesTemporada), _SAIDA, _PROGRESSO,
                                           ctypes.c_void_p, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(_Erro)]
_lib.partida_temporadas_receber.argtypes = [ctypes.c_void_p, ctypes.POINTER(_OpcoesTemporada), ctypes.POINTER(_Destino),
                                            ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(_Erro)]



# The line's event kinds by their number in the C interface (PARTIDA_EVENTO_*).
_EVENTOS = ("gol", "chute_fora", "trave", "defesa", "impedimento", "desarme", "interceptacao", "intervalo",
            "fim_de_jogo", "formacao", "substituicao", "chute")
_LANCES = ("conducao", "passe", "bola_alta", "disputa", "chute", "gol", "bola_do_goleiro", "falta", "saida")


def _numeros(n):
    d = {"cod": n.cod, "goleiro": bool(n.goleiro), "numero": n.numero, "nome": n.nome.decode()}
    d.update({nome: getattr(n, nome) for nome in _NUMEROS})
    return d


def _evento(e):
    d = {"tipo": _EVENTOS[e.tipo], "tempo": e.tempo, "minuto": e.minuto, "segundo": e.segundo,
         "lado": e.lado, "jogadores": list(e.jogadores[:e.num_jogadores])}
    if _EVENTOS[e.tipo] == "formacao":
        d["formacao"] = e.formacao
    # Where it happened, as the line gives it (metres as the side attacks).
    if e.tem_lugar:
        d["x"], d["y"] = e.x, e.y
    if e.de_cabeca:
        d["cabeca"] = True
    if e.bloqueio:
        d["bloqueio"] = True
    if e.rebote:
        d["rebote"] = True
    return d


def _lado(l):
    return {nome: getattr(l, nome) for nome, _ in _Lado._fields_}


def versao():
    """The library's version, as "2.2.0"."""
    return _lib.partida_versao().decode()


class Erro(Exception):
    """A refusal of the engine: `codigo` is the C interface's code, the text its message."""

    def __init__(self, codigo, mensagem):
        super().__init__(mensagem)
        self.codigo = codigo


_ERRO_CLUBE = 3  # PARTIDA_ERRO_CLUBE
_INT = (-2 ** 31, 2 ** 31 - 1)
_UINT32 = (0, 2 ** 32 - 1)


def _inteiro(valor):
    # A whole number as Python has them (int, numpy's...), never a bool; None otherwise.
    if isinstance(valor, bool):
        return None
    try:
        return operator.index(valor)
    except TypeError:
        return None


def _numero(nome, valor, faixa=_INT):
    """`valor` as the C interface takes it: refused, never wrapped, when it does not fit."""
    n = _inteiro(valor)
    if n is None:
        raise TypeError("%s: %r is not a whole number" % (nome, valor))
    if not faixa[0] <= n <= faixa[1]:
        raise ValueError("%s: %d is not in %d..%d" % (nome, n, faixa[0], faixa[1]))
    return n


class _Chamadas:
    """The callbacks of one C call. What they return is read by the module's one rule (only
    False stops); an exception they raise stops the run and is kept, to be raised again once
    the C call has returned (ctypes would print it and go on)."""

    def __init__(self):
        self.excecao = None

    def envolver(self, funcao):
        def chamada(*argumentos):
            if self.excecao is not None:
                return 1
            try:
                return 1 if funcao(*argumentos) is False else 0
            except BaseException as e:  # KeyboardInterrupt too: it is the caller's
                self.excecao = e
                return 1
        return chamada


def _conferir(codigo, erro, chamadas=None):
    # The message is the library's, freed here whatever the call returned; a callback's own
    # exception comes before the refusal it caused.
    mensagem = ctypes.string_at(erro.mensagem).decode("utf-8", "replace") if erro.mensagem else ""
    _lib.partida_erro_liberar(ctypes.byref(erro))
    if chamadas is not None and chamadas.excecao is not None:
        excecao, chamadas.excecao = chamadas.excecao, None
        raise excecao
    if codigo != 0:
        raise Erro(codigo, mensagem)


def _resultado(chamada, *argumentos):
    # A match's result line, as the program prints it.
    r, erro = _Resultado(), _Erro()
    codigo = chamada(*argumentos, ctypes.byref(r), ctypes.byref(erro))
    try:
        _conferir(codigo, erro)
        return ctypes.string_at(r.json, r.json_tamanho).decode()
    finally:
        _lib.partida_resultado_liberar(ctypes.byref(r))


_CAMPOS_DO_CLUBE = ("cod", "divisao", "abrev", "nome")


class Liga:
    """A league read from its folder, the one holding data/config/ (its data/ folder itself
    is refused, as the C interface refuses it).

    Only read once open: any number of threads may play over it at once."""

    def __init__(self, pasta):
        self._liga = ctypes.c_void_p()
        erro = _Erro()
        _conferir(_lib.partida_liga_abrir(os.fsencode(pasta), ctypes.byref(self._liga), ctypes.byref(erro)), erro)
        # The clubs as this module gives them, and the interface's number of each by its code.
        self._clubes = []
        for i in range(_lib.partida_liga_num_clubes(self._liga)):
            c, erro = _Clube(), _Erro()
            _conferir(_lib.partida_liga_clube(self._liga, i, ctypes.byref(c), ctypes.byref(erro)), erro)
            self._clubes.append({"cod": c.cod, "divisao": c.divisao, "abrev": c.abrev.decode(),
                                 "nome": c.nome.decode()})
        self._por_cod = {c["cod"]: i for i, c in enumerate(self._clubes)}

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
        """Every club: a dict of its code, division, abbreviation and name."""
        return [dict(c) for c in self._clubes]

    def clube(self, clube):
        """The club `clube` names (its code, a str as a person types it, or its dict), as a dict."""
        return dict(self._clubes[self._indice(clube)])

    def jogadores(self, clube):
        """A club's players: its keepers, then its outfielders, each a dict of his code, line,
        number, name and ratings."""
        indice = self._indice(clube)
        lista = []
        for i in range(_lib.partida_liga_num_jogadores(self._liga, indice)):
            j, erro = _Jogador(), _Erro()
            _conferir(_lib.partida_liga_jogador(self._liga, indice, i, ctypes.byref(j), ctypes.byref(erro)), erro)
            d = {nome: getattr(j, nome) for nome, _ in _Jogador._fields_ if nome != "tamanho"}
            d["goleiro"] = bool(j.goleiro)
            d["nome"] = j.nome.decode()
            lista.append(d)
        return lista

    def escalar(self, clube, formacao=0):
        """A club's best squad for a formation, as a match without one plays it: a dict of
        the keepers' and the outfielders' codes (the first keeper and the first ten start, in
        the formation's slots). Change it and hand it to `jogar`."""
        e, erro = _Escalacao(), _Erro()
        _conferir(_lib.partida_liga_escalar(self._liga, self._indice(clube), _numero("formacao", formacao),
                                            ctypes.byref(e), ctypes.byref(erro)), erro)
        return {"goleiros": list(e.goleiros[:e.num_goleiros]), "jogadores": list(e.jogadores[:e.num_jogadores])}

    def jogar(self, mandante, visitante, semente=1, formacoes=(0, 0), escalacoes=(None, None)):
        """Plays the match headless; its result line as a dict (the program's line).
        `escalacoes`: each side's squad as `escalar` gives one, None for its best."""
        return json.loads(self.jogar_linha(mandante, visitante, semente, formacoes, escalacoes))

    def jogar_linha(self, mandante, visitante, semente=1, formacoes=(0, 0), escalacoes=(None, None)):
        """The same, the line itself as the program prints it (without its newline)."""
        c, _guardadas = self._confronto(mandante, visitante, semente, formacoes, escalacoes)
        return _resultado(_lib.partida_jogar, self._liga, ctypes.byref(c))

    def gravar(self, arquivo, mandante, visitante, semente=1, formacoes=(0, 0)):
        """Plays the match as `jogar` does and records it to `arquivo`, for `partida --rever`;
        its result line as a dict."""
        c, _ = self._confronto(mandante, visitante, semente, formacoes, (None, None))
        return json.loads(_resultado(_lib.partida_gravar, self._liga, ctypes.byref(c), os.fsencode(arquivo)))

    def rever(self, arquivo):
        """Plays a recording headless: the line `partida --sem-tela --rever` prints, as a dict."""
        return json.loads(_resultado(_lib.partida_rever, self._liga, os.fsencode(arquivo)))

    def partida(self, mandante, visitante, semente=1, formacoes=(0, 0), escalacoes=(None, None)):
        """The match set up at its kick-off, to play a frame at a time (a Jogo)."""
        return Jogo(self, *self._confronto(mandante, visitante, semente, formacoes, escalacoes))

    def _indice(self, clube):
        # The interface's number of the club `clube` names, by the module's one rule.
        if isinstance(clube, str):
            i, erro = ctypes.c_int(-1), _Erro()
            _conferir(_lib.partida_liga_achar_clube(self._liga, clube.encode(), ctypes.byref(i), ctypes.byref(erro)),
                      erro)
            return i.value
        if isinstance(clube, dict):
            cod = _inteiro(clube.get("cod"))
            if cod is None:
                raise TypeError("a club's dict is one clubes() or clube() gave, with its cod: not %r" % (clube,))
            i = self._por_cod.get(cod)
            if i is None or any(clube.get(k) != self._clubes[i][k] for k in _CAMPOS_DO_CLUBE):
                raise Erro(_ERRO_CLUBE, "%r is not a club of this league (its club of code %d: %r)"
                           % (clube, cod, self._clubes[i] if i is not None else None))
            return i
        cod = _inteiro(clube)
        if cod is None:
            raise TypeError("a club is its code (int), a str as a person types it or the dict clubes() gave "
                            "for it: not %r" % (clube,))
        if cod not in self._por_cod:
            raise Erro(_ERRO_CLUBE, "no club of the league has code %d" % cod)
        return self._por_cod[cod]

    def _confronto(self, mandante, visitante, semente, formacoes, escalacoes):
        guardadas = []
        for lado, e in enumerate(escalacoes):
            if e is None:
                guardadas.append(None)
                continue
            nome = "escalacoes[%d]" % lado
            g = [_numero("%s.goleiros[%d]" % (nome, i), c) for i, c in enumerate(e["goleiros"])]
            j = [_numero("%s.jogadores[%d]" % (nome, i), c) for i, c in enumerate(e["jogadores"])]
            if len(g) > 3 or len(j) > 17:
                raise Erro(4, "a side lists 1 to 3 keepers and 10 to 17 outfield players")
            guardadas.append(_Escalacao(len(g), (ctypes.c_int * 3)(*g), len(j), (ctypes.c_int * 17)(*j)))
        ponteiros = [ctypes.pointer(e) if e is not None else ctypes.POINTER(_Escalacao)() for e in guardadas]
        f = [_numero("formacoes[%d]" % i, x) for i, x in enumerate(formacoes)]
        if len(f) != 2:
            raise ValueError("formacoes: home's and away's, two; not %d" % len(f))
        c = _Confronto(self._indice(mandante), self._indice(visitante), (ctypes.c_int * 2)(*f),
                       _numero("semente", semente, _UINT32), (ctypes.POINTER(_Escalacao) * 2)(*ponteiros))
        return c, guardadas

    def temporadas(self, n, divisao=1, semente=1, jobs=2, projetar=True, progresso=None, a_cada_partida=None,
                   a_cada_tabela=None):
        """Plays `n` seasons of a division on `jobs` threads. With `projetar` the projection
        of them (a dict, the line `partida --temporadas N` ends with). Without, each season as a
        dict built from the numbers the engine hands over (no line is parsed): its "temporada"
        (from 0), "semente", "partidas" (each match in the order played: "temporada", "indice"
        (its place in the season), "rodada", "semente", the clubs "mandante" and "visitante"
        (each as clubes() gives it), "placar" and both sides' panels "lados") and "tabela" (each
        club's row in order: "posicao", "clube", "jogos", "vitorias", "empates", "derrotas",
        "gols_pro", "gols_contra", "saldo", "pontos"), the numbers of the program's lines. With
        `a_cada_partida` or `a_cada_tabela`, each match or season's table is handed to it as it
        comes instead, none held (returning False stops the run), and the text the program
        shows a person at the end is returned. `progresso(feitas, total)` is called after each
        match; returning False stops the run (Erro, code 6)."""
        if projetar:
            linhas = self.temporadas_linhas(n, divisao, semente, jobs, True, progresso)
            return json.loads(linhas[-1])
        temporadas = []

        def guardar_partida(p):
            if not temporadas or "tabela" in temporadas[-1]:
                temporadas.append({"temporada": p["temporada"], "partidas": []})
            temporadas[-1]["partidas"].append(p)

        def guardar_tabela(t):
            if not temporadas or "tabela" in temporadas[-1]:
                temporadas.append({"temporada": t["temporada"], "partidas": []})
            temporadas[-1].update(t)

        if a_cada_partida is None and a_cada_tabela is None:
            self._temporadas(n, divisao, semente, jobs, False, progresso, partida=guardar_partida,
                             tabela=guardar_tabela)
            return temporadas
        return self._temporadas(n, divisao, semente, jobs, False, progresso, partida=a_cada_partida,
                                tabela=a_cada_tabela)

    def temporadas_linhas(self, n, divisao=1, semente=1, jobs=2, projetar=True, progresso=None, a_cada_linha=None):
        """The lines themselves as the program prints them (without newlines): with `projetar`
        each season's table line and the projection's, without every match's line and each
        season's table line. With `a_cada_linha`, each line is handed to it as it comes instead,
        none held (many seasons of match lines are gigabytes; returning False stops the run, so
        a file's write will do), and the text the program shows a person at the end is
        returned."""
        linhas = []
        texto = self._temporadas(n, divisao, semente, jobs, projetar, progresso,
                                 linha=a_cada_linha or linhas.append)
        return texto if a_cada_linha else linhas

    def _temporadas(self, n, divisao, semente, jobs, projetar, progresso, linha=None, partida=None, tabela=None):
        # One run through partida_temporadas_receber, each of lines, matches and tables handed
        # to the function given for it; the text for a person returned.
        o = _OpcoesTemporada(_numero("divisao", divisao), _numero("semente", semente, _UINT32), _numero("n", n),
                             _numero("jobs", jobs), 1 if projetar else 0)
        chamadas = _Chamadas()
        d = _Destino()
        # The callbacks are kept here as long as the call: ctypes frees one no longer referenced.
        if progresso:
            avisar = chamadas.envolver(progresso)
            d.progresso = _PROGRESSO(lambda _d, feitas, total: avisar(feitas, total))
        if linha:
            guardar_linha = chamadas.envolver(linha)
            d.linha = _SAIDA(lambda _d, texto, tamanho: guardar_linha(ctypes.string_at(texto, tamanho).decode()))
        if partida:
            guardar_partida = chamadas.envolver(partida)
            d.disputada = _RECEBER_DISPUTADA(lambda _d, p: guardar_partida(self._disputada(p.contents)))
        if tabela:
            guardar_tabela = chamadas.envolver(tabela)
            d.tabela = _RECEBER_TABELA(lambda _d, t: guardar_tabela(self._tabela(t.contents)))
        texto, erro = ctypes.c_void_p(), _Erro()
        codigo = _lib.partida_temporadas_receber(self._liga, ctypes.byref(o), ctypes.byref(d), ctypes.byref(texto),
                                                 ctypes.byref(erro))
        try:
            _conferir(codigo, erro, chamadas)
            return ctypes.string_at(texto).decode()
        finally:
            _lib.partida_liberar(texto)

    def _disputada(self, p):
        # A season's match as the module gives it, from the interface's struct.
        return {"temporada": p.temporada, "indice": p.indice, "rodada": p.rodada, "semente": p.semente,
                "mandante": dict(self._clubes[p.mandante]), "visitante": dict(self._clubes[p.visitante]),
                "placar": [p.lado[0].gols, p.lado[1].gols], "lados": [_lado(p.lado[0]), _lado(p.lado[1])]}

    def _tabela(self, t):
        linhas = []
        for i in range(t.num_linhas):
            l = t.linhas[i]
            d = {"posicao": l.posicao, "clube": dict(self._clubes[l.clube])}
            d.update({nome: getattr(l, nome) for nome in _COLUNAS})
            linhas.append(d)
        return {"temporada": t.temporada, "semente": t.semente, "tabela": linhas}


class Jogo:
    """A match a frame at a time (Liga.partida): `avancar(n)` plays up to n frames of 1/64 s
    and says whether it goes on, `estado()` is what a screen would draw, `evento(i)` one event
    and `eventos` the events so far, `resultado()` ends it where it stands and gives its line
    as a dict."""

    def __init__(self, liga, confronto, guardadas):
        self._liga = liga  # the league outlives its matches
        self._jogo = ctypes.c_void_p()
        self._eventos = []  # those read so far: an event never changes once made
        erro = _Erro()
        _conferir(_lib.partida_jogo_abrir(liga._liga, ctypes.byref(confronto), ctypes.byref(self._jogo),
                                          ctypes.byref(erro)), erro)

    def __del__(self):
        if getattr(self, "_jogo", None):
            _lib.partida_jogo_fechar(self._jogo)
            self._jogo = None

    def gravar(self, arquivo):
        """Records the match to `arquivo` from its kick-off, with the orders given to it at
        their frames: `partida --rever` and Liga.rever play it again. Only before the first
        frame; the file is made when resultado() is taken."""
        erro = _Erro()
        _conferir(_lib.partida_jogo_gravar(self._jogo, os.fsencode(arquivo), ctypes.byref(erro)), erro)

    def mudar_formacao(self, lado, formacao):
        """Side `lado` (0 home, 1 away) changes to formation `formacao` (0..5) at the start of
        the next frame played; its ten take the new shape's slots by their playing lines."""
        ordem, erro = _Ordem(), _Erro()
        ordem.tipo = 1  # PARTIDA_ORDEM_FORMACAO
        ordem.lado = _numero("lado", lado)
        ordem.formacao = _numero("formacao", formacao)
        _conferir(_lib.partida_jogo_comandar(self._jogo, ctypes.byref(ordem), ctypes.byref(erro)), erro)

    def substituir(self, lado, sai, entra):
        """Side `lado` (0 home, 1 away) brings on the man of code `entra`, from its squad and
        not yet played, for the man at place `sai` (an outfield slot 0..9 as it stands when the
        order is played, or 10 the keeper), at the start of the next frame played (after the
        orders given before it): he takes the place of the man off, who cannot come back. A
        keeper only for the keeper; five a side at most. The event names the man on, then the
        man off; the line lists him after the starters, with "entrou", and the man off keeps
        his figures, with "saiu"."""
        ordem, erro = _Ordem(), _Erro()
        ordem.tipo = 2  # PARTIDA_ORDEM_SUBSTITUICAO
        ordem.lado = _numero("lado", lado)
        ordem.sai = _numero("sai", sai)
        ordem.entra = _numero("entra", entra)
        _conferir(_lib.partida_jogo_comandar(self._jogo, ctypes.byref(ordem), ctypes.byref(erro)), erro)

    def avancar(self, quadros=1):
        segue, erro = ctypes.c_int(0), _Erro()
        _conferir(_lib.partida_jogo_avancar(self._jogo, _numero("quadros", quadros), ctypes.byref(segue),
                                            ctypes.byref(erro)), erro)
        return bool(segue.value)

    def estado(self):
        e, erro = _Estado(), _Erro()
        _conferir(_lib.partida_jogo_estado(self._jogo, ctypes.byref(e), ctypes.byref(erro)), erro)
        return {"quadro": e.quadro, "terminou": bool(e.terminou), "periodo": e.periodo, "minuto": e.minuto,
                "segundo": e.segundo, "lance": _LANCES[e.lance], "com_bola": e.com_bola,
                "bola": (e.bola.x, e.bola.y), "bola_raio": e.bola_raio,
                "jogadores": [[dict(_numeros(e.jogadores[lado][i]), x=e.jogador[lado][i].x, y=e.jogador[lado][i].y)
                               for i in range(11)] for lado in range(2)],
                "lados": [_lado(e.lado[0]), _lado(e.lado[1])], "num_eventos": e.num_eventos,
                "narracao": e.narracao.decode("utf-8", "replace")}

    def evento(self, indice):
        ev, erro = _Evento(), _Erro()
        _conferir(_lib.partida_jogo_evento(self._jogo, _numero("indice", indice), ctypes.byref(ev),
                                           ctypes.byref(erro)), erro)
        return _evento(ev)

    @property
    def eventos(self):
        """The match's events so far, in order, each as `evento(i)` gives it."""
        # Read on from the last one known until the interface has no more (no message asked
        # for the refusal that ends the list: composing a frame's state to count them costs more).
        while True:
            ev = _Evento()
            if _lib.partida_jogo_evento(self._jogo, len(self._eventos), ctypes.byref(ev), None) != 0:
                return list(self._eventos)
            self._eventos.append(_evento(ev))

    def resultado(self):
        return json.loads(_resultado(_lib.partida_jogo_resultado, self._jogo))
