#pragma once
// The one error type of the program. Handlers catch it and show its message in the
// error box; nothing in the program reports failure by a return code.

#include <stdexcept>
#include <string>

inline constexpr const char* MsgOperacaoInvalida = "Invalid floating point operation";
inline constexpr const char* MsgDivisaoPorZero = "Floating point division by zero";
inline constexpr const char* MsgEstouro = "Floating point overflow";

class EErro : public std::runtime_error {
  public:
    explicit EErro(const std::string& mensagem)
        : std::runtime_error(mensagem), mensagem_(mensagem) {}

    // The whole message: what() stops at the first NUL that typed text may hold.
    const std::string& Mensagem() const { return mensagem_; }

  private:
    std::string mensagem_;
};
