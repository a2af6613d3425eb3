// Periodic callbacks fired by whoever moves a clock on, instead of a timer thread.
#pragma once

#include <functional>
#include <vector>

namespace jogo {

class agenda {
public:
    // `funcao` falls due every `periodo_us`, first one period after `agora_us`.
    // `varias(n)`, when given, stands for n calls of `funcao` in a row.
    void instalar(std::function<void()> funcao, long long periodo_us, long long agora_us,
                  std::function<void(int)> varias = nullptr);
    // Fires every callback that falls due up to `ate_us`, instant by instant; callbacks
    // due at the same instant fire in the order they were installed.
    void disparar_ate(long long ate_us);

private:
    struct marcado {
        std::function<void()> funcao;
        std::function<void(int)> varias;
        long long periodo_us;
        long long proximo_us;
    };
    std::vector<marcado> marcados_;
};

}  // namespace jogo
