"""The Python module over libpartida: a match is the program's line as a dict, a season
its lines or the numbers they tell (built from the engine's structs), a projection its
last line; refusals are exceptions with the engine's message; Python threads play matches
at once, each giving its own line; a number that would not fit the C interface is refused,
never wrapped; a club is named one way in every call; a callback's own exception comes out
of the call."""
import ctypes
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest

import partida

PROGRAMA = sys.argv.pop(1)


def programa(*argumentos):
    return subprocess.run([PROGRAMA, *argumentos], check=True, capture_output=True, text=True).stdout


class Modulo(unittest.TestCase):
    def setUp(self):
        self.liga = partida.Liga(".")

    def test_a_match_is_the_programs_line(self):
        linha = programa("--sem-tela", "--semente", "6", "--mandante", "GCB", "--visitante", "EDO")
        self.assertEqual(self.liga.jogar_linha("GCB", "EDO", semente=6) + "\n", linha)
        self.assertEqual(self.liga.jogar("GCB", "EDO", semente=6), json.loads(linha))

    def test_the_event_kinds_are_the_librarys(self):
        # The library checks its header's PARTIDA_EVENTO_ constants against the engine's one
        # list of kinds as it is built (names and numbers); the module's names, and the kinds
        # the result line's documentation lists, are that header's, in its order.
        fonte = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with open(os.path.join(fonte, "include", "partida.h"), encoding="utf-8") as f:
            constantes = re.findall(r"PARTIDA_EVENTO_([A-Z_]+) = ([0-9]+)", f.read())
        self.assertEqual({int(numero): nome.lower() for nome, numero in constantes},
                         dict(enumerate(partida._EVENTOS)))
        with open(os.path.join(fonte, "docs", "resultado.md"), encoding="utf-8") as f:
            tabela = f.read().split("The kinds of event")[1].split("|---|---|---|\n")[1].split("\n\n")[0]
        documentados = re.findall(r"^\| `([a-z_]+)` \|", tabela, re.MULTILINE)
        self.assertEqual(tuple(documentados), partida._EVENTOS)

    def test_a_leagues_data_folder_is_refused_as_c_refuses_it(self):
        erro, liga = partida._Erro(), ctypes.c_void_p()
        codigo = partida._lib.partida_liga_abrir(b"data", ctypes.byref(liga), ctypes.byref(erro))
        mensagem = ctypes.string_at(erro.mensagem).decode()
        partida._lib.partida_erro_liberar(ctypes.byref(erro))
        self.assertNotEqual(codigo, 0)
        with self.assertRaises(partida.Erro) as e:
            partida.Liga("data")
        self.assertEqual((e.exception.codigo, str(e.exception)), (codigo, mensagem))

    def test_a_season_and_a_projection_are_the_programs_lines(self):
        linhas = programa("--temporada", "--divisao", "2", "--semente", "5").splitlines()
        vistos = []
        self.assertEqual(self.liga.temporadas_linhas(1, divisao=2, semente=5, projetar=False,
                                                     progresso=lambda feitas, total: vistos.append(feitas)), linhas)
        self.assertEqual(vistos, list(range(1, 381)))
        # The season as numbers, built from the structs the engine hands over: every match
        # and the table say what the program's lines say.
        temporadas = self.liga.temporadas(1, divisao=2, semente=5, projetar=False)
        self.assertEqual([(t["temporada"], t["semente"]) for t in temporadas], [(0, 5)])
        jogos = [json.loads(l) for l in linhas[:-1]]
        self.assertEqual(len(temporadas[0]["partidas"]), len(jogos))
        for indice, (p, j) in enumerate(zip(temporadas[0]["partidas"], jogos)):
            self.assertEqual((p["temporada"], p["indice"], p["rodada"], p["semente"], p["placar"]),
                             (0, indice, j["rodada"], j["semente"], j["placar"]))
            self.assertEqual([p["mandante"], p["visitante"]],
                             [self.liga.clube(j["clubes"][lado]["cod"]) for lado in ("mandante", "visitante")])
            self.assertEqual(p["lados"], [dict(j["estatisticas"][lado], gols=j["placar"][i])
                                          for i, lado in enumerate(("mandante", "visitante"))])
        tabela = [dict({k: v for k, v in l.items() if k != "clube"}, cod=l["clube"]["cod"], nome=l["clube"]["nome"])
                  for l in temporadas[0]["tabela"]]
        self.assertEqual(tabela, json.loads(linhas[-1])["tabela"])
        # One spelling of each name: a match line's clubs are the table's, by name, and a
        # scorer is named as in the line's own list of players.
        tabela = {c["nome"] for c in json.loads(linhas[-1])["tabela"]}
        for linha in linhas[:-1]:
            jogo = json.loads(linha)
            self.assertEqual({jogo["mandante"], jogo["visitante"]} - tabela, set())
            self.assertEqual([jogo["mandante"], jogo["visitante"]],
                             [jogo["clubes"]["mandante"]["nome"], jogo["clubes"]["visitante"]["nome"]])
            nomes = {j["cod"]: j["nome"] for lado in ("mandante", "visitante") for j in jogo["jogadores"][lado]}
            self.assertEqual([g["autor"] for g in jogo["gols"]], [nomes[g["cod"]] for g in jogo["gols"]])
        projecao = programa("--temporadas", "1", "--divisao", "2", "--semente", "5", "-j", "2").splitlines()
        self.assertEqual(self.liga.temporadas(1, divisao=2, semente=5, jobs=2), json.loads(projecao[-1]))
        # A callback stops a run only by returning False: a count (a file's write), 0, None
        # or True goes on.
        vindas = io.StringIO()
        respostas = [0, None, True, 1]
        texto = self.liga.temporadas_linhas(1, divisao=2, semente=5, a_cada_linha=vindas.write,
                                            progresso=lambda feitas, total: respostas[feitas % 4])
        self.assertEqual(vindas.getvalue(), "".join(projecao))
        self.assertIn("1 season of division 2", texto)

    def test_a_message_comes_whole(self):
        with self.assertRaises(partida.Erro) as e:
            self.liga.clube("a")
        self.assertEqual(e.exception.codigo, 3)
        self.assertGreater(len(str(e.exception)), 1024)
        for c in self.liga.clubes():
            if "a" in c["nome"].lower():
                self.assertIn("  %d  %s  " % (c["cod"], c["abrev"]), str(e.exception))

    def test_refusals_are_exceptions(self):
        with self.assertRaises(partida.Erro) as e:
            partida.Liga("/nonexistent")
        self.assertIn("times.txt", str(e.exception))
        with self.assertRaises(partida.Erro) as e:
            self.liga.jogar("GCB", "no such club")
        self.assertEqual(e.exception.codigo, 3)
        vistos = []
        with self.assertRaises(partida.Erro) as e:
            self.liga.temporadas(1, divisao=2, progresso=lambda feitas, total: vistos.append(feitas) or feitas < 2)
        self.assertEqual((e.exception.codigo, vistos), (6, [1, 2]))
        vindas = []
        with self.assertRaises(partida.Erro) as e:
            self.liga.temporadas_linhas(1, divisao=2, projetar=False, a_cada_linha=lambda l: vindas.append(l) or False)
        self.assertEqual((e.exception.codigo, len(vindas)), (6, 1))
        for como in ("a_cada_partida", "a_cada_tabela"):
            vindas = []
            with self.subTest(como), self.assertRaises(partida.Erro) as e:
                self.liga.temporadas(2, divisao=2, projetar=False, **{como: lambda x: vindas.append(x) or False})
            self.assertEqual((e.exception.codigo, len(vindas)), (6, 1))

    def test_a_callbacks_exception_comes_out_of_the_call(self):
        class Minha(Exception):
            pass

        def levantar(*_):
            raise Minha("from the callback")

        for como, argumentos in (("progresso", {"progresso": levantar}), ("a_cada_linha", {"a_cada_linha": levantar})):
            with self.subTest(como):
                with self.assertRaises(Minha) as e:
                    self.liga.temporadas_linhas(1, divisao=2, projetar=False, **argumentos)
                self.assertEqual(str(e.exception), "from the callback")
        with self.assertRaises(Minha) as e:
            self.liga.temporadas(1, divisao=2, projetar=False, a_cada_partida=levantar)
        self.assertEqual(str(e.exception), "from the callback")

    def test_a_number_the_c_interface_cannot_hold_is_refused(self):
        jogo = self.liga.partida("GCB", "EDO")
        elenco = self.liga.escalar("EDO")
        elenco["jogadores"][0] = 2 ** 32 + elenco["jogadores"][0]
        casos = [
            ("semente", "0..4294967295", lambda: self.liga.jogar("GCB", "EDO", semente=2 ** 32 + 6)),
            ("semente", "0..4294967295", lambda: self.liga.jogar_linha("GCB", "EDO", semente=-1)),
            ("semente", "0..4294967295", lambda: self.liga.partida("GCB", "EDO", semente=2 ** 32)),
            ("semente", "0..4294967295", lambda: self.liga.temporadas(1, semente=2 ** 33)),
            ("formacoes", "-2147483648..2147483647", lambda: self.liga.jogar("GCB", "EDO", formacoes=(2 ** 32, 0))),
            ("formacao", "-2147483648..2147483647", lambda: self.liga.escalar("GCB", formacao=2 ** 32 + 1)),
            ("escalacoes", "-2147483648..2147483647", lambda: self.liga.jogar("GCB", "EDO", escalacoes=(None, elenco))),
            ("n", "-2147483648..2147483647", lambda: self.liga.temporadas(2 ** 32 + 1)),
            ("divisao", "-2147483648..2147483647", lambda: self.liga.temporadas(1, divisao=2 ** 32 + 1)),
            ("jobs", "-2147483648..2147483647", lambda: self.liga.temporadas(1, jobs=2 ** 32 + 2)),
            ("quadros", "-2147483648..2147483647", lambda: jogo.avancar(2 ** 32 + 1)),
            ("indice", "-2147483648..2147483647", lambda: jogo.evento(2 ** 32)),
        ]
        for argumento, faixa, chamar in casos:
            with self.subTest(argumento):
                with self.assertRaises(ValueError) as e:
                    chamar()
                self.assertTrue(str(e.exception).startswith(argumento), str(e.exception))
                self.assertIn(faixa, str(e.exception))

    def test_a_club_is_named_one_way_everywhere(self):
        gcb, edo = self.liga.clube("GCB"), self.liga.clube("Estrela do Oeste")
        self.assertNotIn("indice", gcb)
        self.assertEqual(gcb, self.liga.clube(gcb["cod"]))
        self.assertEqual(gcb, self.liga.clube(gcb))
        linha = self.liga.jogar("GCB", "EDO", semente=3)
        for casa, fora in ((gcb["cod"], edo["cod"]), (gcb, edo), ("gremio campo belo", str(edo["cod"]))):
            with self.subTest(casa=casa):
                self.assertEqual(self.liga.jogar(casa, fora, semente=3), linha)
                self.assertEqual(self.liga.partida(casa, fora, semente=3).resultado()["clubes"]["mandante"]["cod"],
                                 gcb["cod"])
        self.assertEqual(self.liga.jogadores(gcb["cod"]), self.liga.jogadores("GCB"))
        self.assertEqual(self.liga.jogadores(gcb), self.liga.jogadores("GCB"))
        self.assertEqual(self.liga.escalar(gcb["cod"], 1), self.liga.escalar("GCB", 1))
        # What could be read two ways is refused.
        outra = dict(gcb, nome="Another League's Club")
        for pedido, erro in ((True, TypeError), (3.0, TypeError), (None, TypeError), ({"nome": "GCB"}, TypeError),
                             (outra, partida.Erro), (9999, partida.Erro)):
            with self.subTest(pedido=pedido):
                with self.assertRaises(erro):
                    self.liga.jogar(pedido, "EDO")
                with self.assertRaises(erro):
                    self.liga.jogadores(pedido)

    def test_threads_play_at_once_each_its_own_match(self):
        pares = [("GCB", "EDO", 3), ("FLJ", "GCB", 4)]
        sozinhas = [self.liga.jogar_linha(a, b, semente=s) for a, b, s in pares]
        juntas = [None, None]

        def jogar(i):
            a, b, s = pares[i]
            juntas[i] = self.liga.jogar_linha(a, b, semente=s)

        fios = [threading.Thread(target=jogar, args=(i,)) for i in range(2)]
        for f in fios:
            f.start()
        for f in fios:
            f.join()
        self.assertNotEqual(sozinhas[0], sozinhas[1])
        self.assertEqual(juntas, sozinhas)

    def test_a_squad_of_the_games_and_a_match_a_frame_at_a_time(self):
        elenco = self.liga.escalar("GCB", formacao=1)
        elenco["jogadores"][0], elenco["jogadores"][10] = elenco["jogadores"][10], elenco["jogadores"][0]
        inteira = self.liga.jogar("GCB", "EDO", semente=9, formacoes=(1, 0), escalacoes=(elenco, None))
        self.assertNotEqual(inteira, self.liga.jogar("GCB", "EDO", semente=9, formacoes=(1, 0)))
        self.assertIn(elenco["jogadores"][0], [j["cod"] for j in inteira["jogadores"]["mandante"]])
        jogo = self.liga.partida("GCB", "EDO", semente=9, formacoes=(1, 0), escalacoes=(elenco, None))
        eventos, segue = [], True
        while segue:
            segue = jogo.avancar(500)
            estado = jogo.estado()
            self.assertEqual(len(estado["jogadores"][1]), 11)
            eventos += [jogo.evento(i) for i in range(len(eventos), estado["num_eventos"])]
        self.assertEqual(jogo.eventos, eventos)
        self.assertEqual(jogo.resultado(), inteira)
        self.assertEqual([(e["tipo"], e["minuto"], e["jogadores"]) for e in eventos],
                         [(e["tipo"], e["minuto"], e["jogadores"]) for e in inteira["eventos"]])
        # Where each happened, as the line gives it.
        chaves = ("x", "y", "cabeca", "bloqueio", "rebote")
        lugares = [tuple(e.get(c) for c in chaves) for e in eventos]
        self.assertTrue(any(lugar[0] is not None for lugar in lugares))
        self.assertEqual(lugares, [tuple(e.get(c) for c in chaves) for e in inteira["eventos"]])
        with self.assertRaises(partida.Erro) as e:
            self.liga.jogar("GCB", "EDO", escalacoes=(None, elenco))
        self.assertIn("escalacao[1].goleiros[0]", str(e.exception))

    def test_a_manager_changes_his_sides_shape_during_a_match(self):
        def jogar(minuto):
            jogo = self.liga.partida("GCB", "EDO", semente=8)
            while jogo.estado()["minuto"] < minuto and jogo.avancar(64):
                pass
            jogo.mudar_formacao(1, 4)
            while jogo.avancar(1000):
                pass
            return jogo
        jogo = jogar(30)
        formacoes = [e for e in jogo.eventos if e["tipo"] == "formacao"]
        self.assertEqual([(e["lado"], e["formacao"], e["minuto"]) for e in formacoes], [(1, 4, 30)])
        linha = jogo.resultado()
        self.assertEqual(linha["clubes"]["visitante"]["formacao"], 4)
        self.assertEqual(linha, jogar(30).resultado())
        novo = self.liga.partida("GCB", "EDO")
        for lado, formacao, motivo in ((2, 1, "side 2 is none"), (0, 6, "formation 6 is none"),
                                       (0, -1, "formation -1 is none")):
            with self.assertRaises(partida.Erro) as e:
                novo.mudar_formacao(lado, formacao)
            self.assertIn(motivo, str(e.exception))

    def test_a_manager_brings_a_man_on_from_the_bench(self):
        banco = self.liga.escalar("GCB", formacao=0)["jogadores"][10]

        def jogar():
            jogo = self.liga.partida("GCB", "EDO", semente=8)
            while jogo.estado()["minuto"] < 60 and jogo.avancar(64):
                pass
            saiu = jogo.estado()["jogadores"][0][9]["cod"]
            jogo.substituir(0, 9, banco)
            jogo.avancar(1)
            self.assertEqual(jogo.estado()["jogadores"][0][9]["cod"], banco)
            for sai, entra, motivo in ((9, banco, "player %d is on the pitch already" % banco),
                                       (3, saiu, "player %d has gone off: he cannot come back" % saiu),
                                       (11, banco, "slot 11 is none: outfield 0..9, the keeper 10")):
                with self.assertRaises(partida.Erro) as e:
                    jogo.substituir(0, sai, entra)
                self.assertEqual(str(e.exception), motivo)
            with self.assertRaises(TypeError):
                jogo.substituir(0, "9", banco)
            while jogo.avancar(1000):
                pass
            return jogo, saiu
        jogo, saiu = jogar()
        trocas = [e for e in jogo.eventos if e["tipo"] == "substituicao"]
        self.assertEqual([(e["lado"], e["jogadores"], e["minuto"]) for e in trocas], [(0, [banco, saiu], 60)])
        linha = jogo.resultado()
        mandante = linha["jogadores"]["mandante"]
        self.assertEqual(len(mandante), 12)
        self.assertEqual(mandante[-1]["cod"], banco)
        self.assertEqual(mandante[-1]["entrou"]["minuto"], 60)
        self.assertEqual([j["saiu"]["minuto"] for j in mandante if "saiu" in j], [60])
        self.assertEqual([j["cod"] for j in mandante if "saiu" in j], [saiu])
        self.assertEqual(len(linha["jogadores"]["visitante"]), 11)
        self.assertEqual(linha, jogar()[0].resultado())

    def test_a_recording_is_the_match_played_again(self):
        with tempfile.TemporaryDirectory() as pasta:
            arquivo = os.path.join(pasta, "final.partida")
            gravada = self.liga.gravar(arquivo, "FLJ", "GCB", semente=5, formacoes=(2, 3))
            linha = self.liga.jogar_linha("FLJ", "GCB", semente=5, formacoes=(2, 3))
            self.assertEqual(gravada, json.loads(linha), "a dict, as jogar and rever give")
            self.assertEqual(self.liga.rever(arquivo), gravada)
            self.assertEqual(programa("--sem-tela", "--rever", arquivo), linha + "\n")
            with self.assertRaises(partida.Erro) as e:
                self.liga.rever(os.path.join(pasta, "none"))
            self.assertEqual(e.exception.codigo, 8)
            # An empty name is no file: refused, not played and said to be recorded.
            with self.assertRaises(partida.Erro) as e:
                self.liga.gravar("", "FLJ", "GCB")
            self.assertEqual(e.exception.codigo, 1)
            self.assertIn("arquivo is empty", str(e.exception))

    def test_a_stepped_match_is_recorded_with_its_orders(self):
        banco = self.liga.escalar("GCB", formacao=0)["jogadores"][10]
        with tempfile.TemporaryDirectory() as pasta:
            arquivo = os.path.join(pasta, "ordens.partida")
            jogo = self.liga.partida("GCB", "EDO", semente=8)
            jogo.gravar(arquivo)
            while jogo.estado()["minuto"] < 30 and jogo.avancar(64):
                pass
            jogo.mudar_formacao(0, 1)
            while jogo.estado()["minuto"] < 60 and jogo.avancar(64):
                pass
            jogo.substituir(0, 9, banco)
            while jogo.avancar(1000):
                pass
            self.assertFalse(os.path.exists(arquivo), "the file is made when the result is taken")
            linha = jogo.resultado()
            self.assertEqual(self.liga.rever(arquivo), linha, "the orders play again at their frames")
            self.assertEqual(json.loads(programa("--sem-tela", "--rever", arquivo)), linha)
            tarde = self.liga.partida("GCB", "EDO", semente=8)
            tarde.avancar(1)
            with self.assertRaises(partida.Erro) as e:
                tarde.gravar(arquivo)
            self.assertIn("has been played", str(e.exception))

    def test_the_league(self):
        self.assertEqual(len(self.liga.clubes()), 40)
        self.assertEqual(self.liga.clube("GCB")["nome"], "Grêmio Campo Belo")
        self.assertIn(self.liga.clube("GCB"), self.liga.clubes())
        self.assertEqual(self.liga.regras, "")
        self.assertEqual(partida.versao(), "2.2.0")
        elenco = self.liga.jogadores("GCB")
        self.assertTrue(elenco[0]["goleiro"] and not elenco[-1]["goleiro"])
        self.assertEqual(len({j["cod"] for j in elenco}), len(elenco))


if __name__ == "__main__":
    unittest.main()
