/*
 * Turns every value the perspective pipeline reports into text through TextoNumero and appends it
 * to a single list. Tests read that list directly for the order and number of steps, or ask for
 * the text of one control. Nothing here empties it, so a test that runs the pipeline again clears
 * it first when counts matter.
 */
#pragma once
// Records what the pipeline shows, as the inspector would write it: one entry per control.

#include <string>
#include <utility>
#include <vector>

#include "geometry/texto_numero.h"
#include "geometry/transformacao_visao.h"

class ObservadorGravador : public TObservadorPerspectiva {
  public:
    // (control, text) in the order written; a grid is one entry "a | b | c | d / ...".
    std::vector<std::pair<std::string, std::string>> escritos;

    // The last match wins, so after several runs this is the newest text. A control that was not
    // written gives an empty string.
    std::string Texto(const std::string& controle) const {
        std::string t;
        for (const auto& [c, texto] : escritos)
            if (c == controle) t = texto;
        return t;
    }

    void MostraCamera(double x, double y, double z) override { Tres("Cam", x, y, z); }
    void MostraPontoVisao(double x, double y, double z) override { Tres("Ponto", x, y, z); }
    void MostraN(const TVetor& v, long double c) override { Vetor("n", v, c); }
    void MostraV(const TVetor& v, long double c) override { Vetor("v", v, c); }
    void MostraU(const TVetor& v, long double c) override { Vetor("u", v, c); }
    void MostraMatrizT(const TMatriz& m) override { Grade("MatrizTGrid", m); }
    void MostraMatrizR(const TMatriz& m) override { Grade("MatrizRGrid", m); }
    void MostraMatrizWcVcs(const TMatriz& m) override { Grade("MatrizGrid", m); }
    void MostraDistancia(double d) override { escritos.emplace_back("LDistancia", TextoNumero(d)); }
    void MostraMatrizPersp(const TMatriz& m) override { Grade("PMatrizGrid", m); }
    void MostraMatrizFinal(const TMatriz& m) override { Grade("FMatrizGrid", m); }

  private:
    void Tres(const std::string& p, double x, double y, double z) {
        escritos.emplace_back(p + "X", TextoNumero(x));
        escritos.emplace_back(p + "Y", TextoNumero(y));
        escritos.emplace_back(p + "Z", TextoNumero(z));
    }
    // Only the first three components are recorded, not w. The length is handed on as long double,
    // without being narrowed first.
    void Vetor(const std::string& p, const TVetor& v, long double comprimento) {
        Tres(p, v[1], v[2], v[3]);
        escritos.emplace_back(p + "Normal", TextoNumero(comprimento));
    }
    // Indices start at 1. Cells are joined by " | " and rows by " / ", with nothing after the last
    // cell, so expected strings must end without a separator.
    void Grade(const std::string& nome, const TMatriz& m) {
        std::string t;
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                t += TextoNumero(m(i, j)) + (j < 4 ? " | " : (i < 4 ? " / " : ""));
        escritos.emplace_back(nome, t);
    }
};
