"""The Python module over libpartida: a match is the program's line as a dict, a season
its lines, a projection its last line; refusals are exceptions with the engine's message;
Python threads play matches at once, each giving its own line."""
import json
import os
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
        self.assertEqual(partida.Liga("data").jogar("GCB", "EDO", semente=6), json.loads(linha))

    def test_a_season_and_a_projection_are_the_programs_lines(self):
        linhas = programa("--temporada", "--divisao", "2", "--semente", "5").splitlines()
        vistos = []
        self.assertEqual(self.liga.temporadas(1, divisao=2, semente=5, projetar=False,
                                              progresso=lambda feitas, total: vistos.append(feitas)),
                         [json.loads(l) for l in linhas])
        self.assertEqual(vistos, list(range(1, 381)))
        projecao = programa("--temporadas", "1", "--divisao", "2", "--semente", "5", "-j", "2").splitlines()
        self.assertEqual(self.liga.temporadas(1, divisao=2, semente=5, jobs=2), json.loads(projecao[-1]))
        vindas = []
        texto = self.liga.temporadas_linhas(1, divisao=2, semente=5, a_cada_linha=vindas.append)
        self.assertEqual(vindas, projecao)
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
        with self.assertRaises(partida.Erro):
            self.liga.temporadas(1, divisao=2, progresso=lambda feitas, total: feitas == 2)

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
        self.assertEqual(jogo.resultado(), inteira)
        self.assertEqual([(e["tipo"], e["minuto"], e["jogadores"]) for e in eventos],
                         [(e["tipo"], e["minuto"], e["jogadores"]) for e in inteira["eventos"]])
        with self.assertRaises(partida.Erro) as e:
            self.liga.jogar("GCB", "EDO", escalacoes=(None, elenco))
        self.assertIn("escalacao[1].goleiros[0]", str(e.exception))

    def test_a_recording_is_the_match_played_again(self):
        with tempfile.TemporaryDirectory() as pasta:
            arquivo = os.path.join(pasta, "final.partida")
            linha = self.liga.gravar(arquivo, "FLJ", "GCB", semente=5, formacoes=(2, 3))
            self.assertEqual(linha, self.liga.jogar_linha("FLJ", "GCB", semente=5, formacoes=(2, 3)))
            self.assertEqual(self.liga.rever(arquivo), json.loads(linha))
            self.assertEqual(programa("--sem-tela", "--rever", arquivo), linha + "\n")
            with self.assertRaises(partida.Erro) as e:
                self.liga.rever(os.path.join(pasta, "none"))
            self.assertEqual(e.exception.codigo, 8)

    def test_the_league(self):
        self.assertEqual(len(self.liga.clubes()), 40)
        self.assertEqual(self.liga.clubes()[self.liga.clube("GCB")]["nome"], "Grêmio Campo Belo")
        self.assertEqual(self.liga.regras, "")
        self.assertEqual(partida.versao(), "2.0.0")
        elenco = self.liga.jogadores("GCB")
        self.assertTrue(elenco[0]["goleiro"] and not elenco[-1]["goleiro"])
        self.assertEqual(len({j["cod"] for j in elenco}), len(elenco))


if __name__ == "__main__":
    unittest.main()
