// libFuzzer's entry to the scene reader: any bytes, read as a scene file's text, end in a
// scene or in EErro, never in a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho > static_cast<std::size_t>(LimiteCena)) return 0;  // LeCena refuses these unread
    try {
        const TDadosCena cena =
            InterpretaCena(std::string(reinterpret_cast<const char*>(dados), tamanho),
                           QStringLiteral("fuzz.mavo3d"));
        // what is read is written and read back the same
        if (!(InterpretaCena(TextoCena(cena), QStringLiteral("fuzz.mavo3d")) == cena))
            __builtin_trap();
    } catch (const EErro&) {
    }
    return 0;
}
