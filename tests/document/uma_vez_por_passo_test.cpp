// "At most once per pass of the event loop": however often a pass asks, the action runs once
// when the loop comes back; taken back, run early or destroyed, it does not run again.

#include "document/uma_vez_por_passo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The helper under its owner, and what its action did.
struct TContexto {
    std::unique_ptr<QObject> dono = std::make_unique<QObject>();
    TUmaVezPorPasso* ajudante = nullptr;  // null once destroyed
    int vezes = 0;
    int profundidade = 0, profundidadeMaxima = 0;
};

struct CasoPasso {
    const char* nome;
    std::function<void(TContexto&)> faz;  // what one pass of the loop does with the helper
    int reagenda;      // the action asks again from inside its first `reagenda` runs
    int agora;         // runs before the loop comes back
    int umaPassada;    // runs once the loop has come back once
    int duasPassadas;  // and twice
    bool pendenteAgora, pendenteDepois;  // Pendente() before and after the first pass
};

void PrintTo(const CasoPasso& c, std::ostream* os) {
    *os << c.nome;
}

// One pass of the loop: what was queued before it is delivered, what it queues waits.
void Passada() {
    QCoreApplication::sendPostedEvents();
}

class UmaVezPorPasso : public ::testing::TestWithParam<CasoPasso> {};

TEST_P(UmaVezPorPasso, RodaUmaVezQuandoOLacoVolta) {
    const CasoPasso& c = GetParam();
    Passada();  // nothing left over from another case
    TContexto x;
    x.ajudante = new TUmaVezPorPasso(x.dono.get(), [&x, &c] {
        x.profundidadeMaxima = std::max(x.profundidadeMaxima, ++x.profundidade);
        if (x.vezes++ < c.reagenda) x.ajudante->Agenda();
        --x.profundidade;
    });

    // Pendente() is asked only of a helper still alive
    const auto pendente = [&x](bool esperado) {
        if (x.ajudante) {
            EXPECT_EQ(x.ajudante->Pendente(), esperado);
        }
    };
    c.faz(x);
    EXPECT_EQ(x.vezes, c.agora);
    pendente(c.pendenteAgora);
    Passada();
    EXPECT_EQ(x.vezes, c.umaPassada);
    pendente(c.pendenteDepois);
    Passada();
    EXPECT_EQ(x.vezes, c.duasPassadas);
    pendente(false);
    // an action that asks again is run again later, never from within itself
    EXPECT_LE(x.profundidadeMaxima, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, UmaVezPorPasso,
    ::testing::Values(
        CasoPasso{"Uma", [](TContexto& x) { x.ajudante->Agenda(); }, 0, 0, 1, 1, true, false},
        CasoPasso{"Varias",
                  [](TContexto& x) {
                      for (int k = 0; k < 5; ++k) x.ajudante->Agenda();
                  },
                  0, 0, 1, 1, true, false},
        CasoPasso{"Cancelada",
                  [](TContexto& x) {
                      x.ajudante->Agenda();
                      x.ajudante->Agenda();
                      x.ajudante->Cancela();
                  },
                  0, 0, 0, 0, false, false},
        // asked again after being taken back: the call already on its way runs it, once
        CasoPasso{"CanceladaEAgendadaDeNovo",
                  [](TContexto& x) {
                      x.ajudante->Agenda();
                      x.ajudante->Cancela();
                      x.ajudante->Agenda();
                  },
                  0, 0, 1, 1, true, false},
        CasoPasso{"ExecutadaAntes",
                  [](TContexto& x) {
                      x.ajudante->Agenda();
                      x.ajudante->ExecutaPendente();
                  },
                  0, 1, 1, 1, false, false},
        // run early, then asked again in the same pass: the queued call runs the new request
        CasoPasso{"ExecutadaEAgendadaDeNovo",
                  [](TContexto& x) {
                      x.ajudante->Agenda();
                      x.ajudante->ExecutaPendente();
                      x.ajudante->Agenda();
                  },
                  0, 1, 2, 2, true, false},
        CasoPasso{"ExecutadaSemAgenda", [](TContexto& x) { x.ajudante->ExecutaPendente(); }, 0, 0,
                  0, 0, false, false},
        // the action asks again: it runs at the next pass, not inside the call that asked
        CasoPasso{"AgendadaPelaAcao", [](TContexto& x) { x.ajudante->Agenda(); }, 1, 0, 1, 2, true,
                  true},
        // the queued call must not reach a freed helper (AddressSanitizer builds say so loudly)
        CasoPasso{"AjudanteDestruido",
                  [](TContexto& x) {
                      x.ajudante->Agenda();
                      delete x.ajudante;
                      x.ajudante = nullptr;
                  },
                  0, 0, 0, 0, false, false},
        CasoPasso{"DonoDestruido",
                  [](TContexto& x) {
                      x.ajudante->Agenda();
                      x.dono.reset();
                      x.ajudante = nullptr;
                  },
                  0, 0, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
