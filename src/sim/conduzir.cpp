// The steering step shared by every walking body.
#include "sim/conduzir.h"

namespace jogo {

namespace {

struct passo {
    float dx, dy;
};

passo calcular(float x1, float y1, float x2, float y2, float velocidade) {
    float prop1 = x2 - x1;
    float prop2 = y2 - y1;
    if (prop1 < 0) prop1 = -prop1;
    if (prop2 < 0) prop2 = -prop2;
    // Standing on the target: no step, and no division by zero.
    float lol = 1;
    if (prop1 != 0 || prop2 != 0) lol = prop1 >= prop2 ? prop1 : prop2;
    const float k = (4 - velocidade / 100) * lol / 10;
    return {((x2 - x1) / 3) / k, ((y2 - y1) / 3) / k};
}

}  // namespace

float conduzir_bolaX(float x1, float y1, float x2, float y2, float velocidade) {
    return calcular(x1, y1, x2, y2, velocidade).dx;
}

float conduzir_bolaY(float x1, float y1, float x2, float y2, float velocidade) {
    return calcular(x1, y1, x2, y2, velocidade).dy;
}

}  // namespace jogo
