#pragma once
// A canvas that records every call with its arguments and keeps the drawing state,
// so tests can check the order of a drawer's calls and what it leaves behind.

#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas/canvas.h"

class CanvasGravador : public Canvas {
  public:
    enum class Tipo { Caneta, Pincel, Fonte, MoveTo, LineTo, Rectangle, Ellipse, TextOut, Repaint };

    struct Chamada {
        Tipo tipo = Tipo::Repaint;
        std::int64_t a = 0, b = 0, c = 0, d = 0;  // coordinates in argument order
        TCor cor = 0;                             // colour set, or pen colour for drawing calls
        TCor pincel = 0;                          // brush colour at the time of the call
        std::string texto;
        TFonte fonte;
    };

    std::vector<Chamada> chamadas;
    TCor caneta = 0;
    TCor pincel = RGB(255, 255, 255);
    TFonte fonte;
    TPixel posicao;

    TCor CorCaneta() const override { return caneta; }
    void DefineCorCaneta(TCor cor) override {
        caneta = cor;
        Grava(Nova(Tipo::Caneta, 0, 0, 0, 0, cor));
    }
    void DefineCorPincel(TCor cor) override {
        pincel = cor;
        Grava(Nova(Tipo::Pincel, 0, 0, 0, 0, cor));
    }
    void DefineFonte(const TFonte& f) override {
        fonte = f;
        Chamada c = Nova(Tipo::Fonte);
        c.fonte = f;
        Grava(c);
    }
    void MoveTo(std::int64_t x, std::int64_t y) override {
        posicao = {x, y};
        Grava(Nova(Tipo::MoveTo, x, y));
    }
    void LineTo(std::int64_t x, std::int64_t y) override {
        Grava(Nova(Tipo::LineTo, posicao.x, posicao.y, x, y));
        posicao = {x, y};
    }
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override {
        Grava(Nova(Tipo::Rectangle, x1, y1, x2, y2));
    }
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override {
        Grava(Nova(Tipo::Ellipse, x1, y1, x2, y2));
    }
    void TextOut(std::int64_t x, std::int64_t y, const std::string& t) override {
        Chamada c = Nova(Tipo::TextOut, x, y);
        c.texto = t;
        Grava(c);
    }
    void Repaint() override { Grava(Nova(Tipo::Repaint)); }

    // The calls of one kind, in order.
    std::vector<Chamada> Apenas(Tipo tipo) const {
        std::vector<Chamada> r;
        for (const Chamada& c : chamadas)
            if (c.tipo == tipo) r.push_back(c);
        return r;
    }

    // Lines as (x1, y1, x2, y2) with their pen colour; every LineTo must follow its own MoveTo.
    std::vector<Chamada> Segmentos() const {
        std::vector<Chamada> r;
        for (std::size_t i = 0; i < chamadas.size(); ++i)
            if (chamadas[i].tipo == Tipo::LineTo && i > 0 && chamadas[i - 1].tipo == Tipo::MoveTo)
                r.push_back(chamadas[i]);
        return r;
    }

  private:
    static Chamada Nova(Tipo tipo, std::int64_t a = 0, std::int64_t b = 0, std::int64_t c = 0,
                        std::int64_t d = 0, TCor cor = 0) {
        Chamada r;
        r.tipo = tipo;
        r.a = a, r.b = b, r.c = c, r.d = d;
        r.cor = cor;
        return r;
    }

    void Grava(Chamada c) {
        if (c.tipo != Tipo::Caneta && c.tipo != Tipo::Pincel) c.cor = caneta;
        c.pincel = pincel;
        chamadas.push_back(std::move(c));
    }
};
