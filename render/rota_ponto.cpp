/*
 * Works out what becomes of one world point at each stage of the view and records either the value
 * or the reason there is none. The matrix products and both placements start from the world point
 * and not from the previous stage, so a failure in one does not spoil the others. Only the pixel
 * depends on an earlier result, the placement chosen by the projection mode.
 */
#include "render/rota_ponto.h"

#include <functional>

#include "geometry/erros.h"
#include "render/projecao.h"

namespace {

// Turns an EErro thrown by conta into a reason with its message; Valor then keeps its default.
TEtapa Calcula(const std::function<TVetor()>& conta) {
    TEtapa e;
    try {
        e.Valor = conta();
    } catch (const EErro& erro) {
        e.Falta = TFalta::Erro;
        e.Erro = erro.what();
    }
    return e;
}

TEtapa Produto(const TMatriz& m, const TVetor& p) {
    return Calcula([&] {
        TVetor r;
        TransformaPonto(m, p, r);
        return r;
    });
}

}  // namespace

TRotaPonto RotaPonto(const TPonto& p, const TMatrizesVisao& m, TTamanho visao, bool perspectiva) {
    TRotaPonto r;
    r.Mundo.Valor.Dimensao = 4;
    r.Mundo.Valor.Elem = {p.x, p.y, p.z, 1.0};
    r.T = Produto(m.T, r.Mundo.Valor);
    r.RT = Produto(m.WcVcs, r.Mundo.Valor);
    r.PRT = Produto(m.Final, r.Mundo.Valor);
    r.Colocado = Calcula([&] { return ProjetaPonto(p.x, p.y, p.z, m.Final); });
    try {
        const std::optional<TVetor> d = ProjetaPontoDividido(p.x, p.y, p.z, m.Final);
        if (d)
            r.Dividido.Valor = *d;
        else
            r.Dividido.Falta = TFalta::SemLugar;
    } catch (const EErro& erro) {
        r.Dividido.Falta = TFalta::Erro;
        r.Dividido.Erro = erro.what();
    }

    // the pixel comes from the placement of the current mode; if that failed, so does it
    const TEtapa& base = perspectiva ? r.Dividido : r.Colocado;
    if (base.Falta != TFalta::Nenhuma) {
        r.Pixel.Falta = base.Falta;
        r.Pixel.Erro = base.Erro;
        return r;
    }
    try {
        // PixelColocado starts again from p; base only decides whether this is reached.
        const std::optional<TPixel> s = PixelColocado(p, m.Final, visao, perspectiva);
        if (s)
            r.Pixel.Valor = *s;
        else
            r.Pixel.Falta = TFalta::SemLugar;
    } catch (const EErro&) {
        // the placement itself worked: only the rounding to a 64-bit pixel can fail here
        r.Pixel.Falta = TFalta::Alem64Bits;
    }
    return r;
}
