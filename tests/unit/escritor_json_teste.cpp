// The JSON writer: commas, nesting, keys in the order given, the number forms, escapes;
// what it writes the strict reader reads back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "comum/escritor_json.h"
#include "comum/json.h"

namespace jogo {
namespace {

TEST(EscritorJson, WritesNestedValuesWithTheirCommasAndReadsBack) {
    escritor_json j;
    // Each fim closes the innermost open value: of the two after the empty object, the first ends
    // that object and the second the list. The second argument of decimal is the number of places,
    // so 0.18 with 4 gives 0.1800.
    j.objeto()
        .chave("a").inteiro(-3)
        .chave("vazia").lista().fim()
        .chave("lista").lista().inteiro(1).texto("Jo\xC3\xA3o \"B\"\\\n").nulo().objeto().fim().fim()
        .chave("renda").decimal(3155673.0, 2)
        .chave("parte").decimal(0.18, 4)
        .chave("zero").decimal(0, 2)
        .fim();
    EXPECT_EQ(j.resultado(),
              "{\"a\":-3,\"vazia\":[],\"lista\":[1,\"Jo\xC3\xA3o \\\"B\\\"\\\\\\u000a\",null,{}],\"renda\":3155673.00,"
              "\"parte\":0.1800,\"zero\":0.00}");
    valor_json v;
    leitor_json leitor(j.resultado());
    ASSERT_TRUE(leitor.ler(v)) << leitor.erro;
    EXPECT_EQ(v["lista"]->itens[1].texto, "Jo\xC3\xA3o \"B\"\\\n");
}

// Each fault has a writer of its own: a key at the top level, a key in a list, a close after the
// last one, and a close while a key still waits for its value.
TEST(EscritorJson, AKeyOutsideAnObjectOrACloseTooManyIsAFault) {
    escritor_json fora;
    EXPECT_THROW(fora.chave("a"), std::logic_error);
    escritor_json lista;
    lista.lista();
    EXPECT_THROW(lista.chave("a"), std::logic_error);
    escritor_json fechada;
    fechada.objeto().fim();
    EXPECT_THROW(fechada.fim(), std::logic_error);
    escritor_json sem_valor;
    sem_valor.objeto().chave("a");
    EXPECT_THROW(sem_valor.fim(), std::logic_error);
}

}  // namespace
}  // namespace jogo
