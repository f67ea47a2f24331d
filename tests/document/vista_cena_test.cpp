// A scene file's view: every field written reads back as written, a file without the view
// reads as before (and is written as before), and each bad field is refused by name.

#include "document/vista_cena.h"

#include <gtest/gtest.h>

#include <string>

#include "document/arquivo_cena.h"
#include "geometry/erros.h"

namespace {

std::string Mensagem(const std::string& texto) {
    try {
        InterpretaCena(texto, "aula.mavo3d");
    } catch (const EErro& e) {
        return e.what();
    }
    return "(no error)";
}

TVistaCena VistaCheia() {
    TVistaCena v;
    v.Ampliacao = 200;
    v.Deslocamento = std::array<std::int64_t, 2>{-37, 1200};
    v.PerspectivaTotal = true;
    v.RedeControle = true;
    v.RotulosPontos = false;
    v.Construcao = true;
    v.Parametros = std::array<double, 2>{0.1, 1.0 / 3};
    v.SPrimeiro = false;
    v.Orbita = std::array<double, 2>{359.5, -85};
    v.VistaExterna = true;
    return v;
}

// The default scene's text with the view's text put before the final brace.
std::string ComVista(const std::string& vista) {
    std::string t = TextoCena(CenaPadrao());
    const std::size_t fim = t.rfind('}');
    return t.substr(0, fim) + ", \"vista\": " + vista + "}\n";
}

}  // namespace

TEST(VistaCena, GravadaLeDeVolta) {
    TDadosCena d = CenaPadrao();
    d.Vista = VistaCheia();
    const TVistaCena lida = InterpretaCena(TextoCena(d), "aula.mavo3d").Vista;
    const TVistaCena v = VistaCheia();
    EXPECT_EQ(lida.Ampliacao, v.Ampliacao);
    EXPECT_EQ(lida.Deslocamento, v.Deslocamento);
    EXPECT_EQ(lida.PerspectivaTotal, v.PerspectivaTotal);
    EXPECT_EQ(lida.RedeControle, v.RedeControle);
    EXPECT_EQ(lida.RotulosPontos, v.RotulosPontos);
    EXPECT_EQ(lida.Construcao, v.Construcao);
    EXPECT_EQ(lida.Parametros, v.Parametros);  // 1/3 bit for bit
    EXPECT_EQ(lida.SPrimeiro, v.SPrimeiro);
    EXPECT_EQ(lida.Orbita, v.Orbita);
    EXPECT_EQ(lida.VistaExterna, v.VistaExterna);
    // the view is not the scene: a file differing only there holds the same scene
    EXPECT_TRUE(InterpretaCena(TextoCena(d), "aula.mavo3d") == CenaPadrao());
}

TEST(VistaCena, ArquivoSemVistaComoAntes) {
    const TDadosCena d = InterpretaCena(TextoCena(CenaPadrao()), "velha.mavo3d");
    EXPECT_TRUE(d.Vista.Vazia());
    EXPECT_EQ(TextoCena(CenaPadrao()).find("vista"), std::string::npos);
    // only the fields given are read
    const TVistaCena so = InterpretaCena(ComVista(R"({"redeControle": true})"), "a").Vista;
    EXPECT_EQ(so.RedeControle, true);
    EXPECT_FALSE(so.Ampliacao || so.Deslocamento || so.Construcao || so.Orbita);
    // a field of the view it does not know is ignored, as at the top
    EXPECT_TRUE(InterpretaCena(ComVista(R"({"grade": 3})"), "a").Vista.Vazia());
}

TEST(VistaCena, CampoRuimRecusadoPeloNome) {
    const struct {
        const char* vista;
        const char* mensagem;
    } casos[] = {
        {"3", "aula.mavo3d: \"vista\" must be an object"},
        {R"({"ampliacao": 125})",
         "aula.mavo3d: the view's \"ampliacao\" must be 100, 150, 200 or 300"},
        {R"({"ampliacao": "150"})",
         "aula.mavo3d: the view's \"ampliacao\" must be 100, 150, 200 or 300"},
        {R"({"deslocamento": [1.5, 0]})",
         "aula.mavo3d: the view's \"deslocamento\" must be a list of 2 integers from -1073741824 "
         "to 1073741824"},
        {R"({"deslocamento": [0, 1e12]})",
         "aula.mavo3d: the view's \"deslocamento\" must be a list of 2 integers from -1073741824 "
         "to 1073741824"},
        {R"({"deslocamento": [0]})",
         "aula.mavo3d: the view's \"deslocamento\" must be a list of 2 integers from -1073741824 "
         "to 1073741824"},
        {R"({"redeControle": 1})",
         "aula.mavo3d: the view's \"redeControle\" must be true or false"},
        {R"({"vistaExterna": null})",
         "aula.mavo3d: the view's \"vistaExterna\" must be true or false"},
        {R"({"parametros": [0.5, 1.5]})",
         "aula.mavo3d: the view's \"parametros\" must be a list of 2 numbers s, t from 0 to 1"},
        {R"({"parametros": [-0.1, 0.5]})",
         "aula.mavo3d: the view's \"parametros\" must be a list of 2 numbers s, t from 0 to 1"},
        {R"({"orbita": [360, 0]})",
         "aula.mavo3d: the view's \"orbita\" must be a list of 2 numbers azimuth from 0 to 360, "
         "elevation from -85 to 85"},
        {R"({"orbita": [0, 86]})",
         "aula.mavo3d: the view's \"orbita\" must be a list of 2 numbers azimuth from 0 to 360, "
         "elevation from -85 to 85"},
        {R"({"construcao": true, "construcao": false})",
         "aula.mavo3d: a field is given more than once"},
    };
    for (const auto& c : casos) EXPECT_EQ(Mensagem(ComVista(c.vista)), c.mensagem) << c.vista;
}
