mavo_teste(teste_homogeneo LABEL unit LIBS mavo_geometria SOURCES homogeneo_test.cpp)
mavo_teste(teste_texto_numero LABEL unit LIBS mavo_geometria SOURCES texto_numero_test.cpp)
mavo_teste(teste_transformacao_visao LABEL unit LIBS mavo_geometria SOURCES transformacao_visao_test.cpp)
