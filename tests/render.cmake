# tests of surface/ and render/
mavo_teste(teste_bezier LABEL unit LIBS mavo_superficie SOURCES bezier_test.cpp)
mavo_teste(teste_tela LABEL unit LIBS mavo_render SOURCES tela_test.cpp)
mavo_teste(teste_canvas_raster LABEL unit LIBS mavo_render SOURCES canvas_raster_test.cpp)
mavo_teste(teste_grade LABEL unit LIBS mavo_render SOURCES grade_test.cpp)
mavo_teste(teste_marcadores LABEL unit LIBS mavo_render SOURCES marcadores_test.cpp)
mavo_teste(teste_eixos LABEL unit LIBS mavo_render SOURCES eixos_test.cpp)
mavo_teste(teste_piso LABEL unit LIBS mavo_render SOURCES piso_test.cpp)
mavo_teste(teste_cena_composta LABEL unit LIBS mavo_render SOURCES cena_composta_test.cpp)
