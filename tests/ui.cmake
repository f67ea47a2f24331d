# tests of ui/
mavo_teste(teste_paleta LABEL unit LIBS mavo_paleta SOURCES paleta_test.cpp)

find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

# Qt Test executables driving real widgets on the offscreen platform.
function(mavo_teste_gui nome)
    add_executable(${nome} ${ARGN})
    set_target_properties(${nome} PROPERTIES AUTOMOC ON)
    target_link_libraries(${nome} PRIVATE mavo_ui Qt6::Test)
    target_include_directories(${nome} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${nome} COMMAND ${nome})
    set_tests_properties(${nome} PROPERTIES LABELS gui TIMEOUT 120
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

mavo_teste_gui(teste_inspetor inspetor_test.cpp)
mavo_teste_gui(teste_principal principal_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_layout layout_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_selecao selecao_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_cores cores_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_atualizacao atualizacao_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_vista_externa vista_externa_gui_test.cpp janela_teste.cpp)
target_compile_definitions(teste_vista_externa PRIVATE
                           MAVO_DADOS_TESTE="${CMAKE_CURRENT_SOURCE_DIR}/dados")
mavo_teste_gui(teste_folha_ponto folha_ponto_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_camera_ao_vivo camera_ao_vivo_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_teclado teclado_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_acessibilidade acessibilidade_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_guarda guarda_test.cpp janela_teste.cpp)
mavo_teste_gui(teste_repintura repintura_test.cpp janela_teste.cpp)
mavo_teste(teste_arquivo_cena LABEL unit LIBS mavo_arquivo SOURCES arquivo_cena_test.cpp)
target_compile_definitions(teste_arquivo_cena PRIVATE FONTES="${PROJECT_SOURCE_DIR}")

find_package(Qt6 REQUIRED COMPONENTS Svg)
mavo_teste_gui(teste_arquivo_janela arquivo_janela_test.cpp janela_teste.cpp)
target_link_libraries(teste_arquivo_janela PRIVATE Qt6::Svg)
# the command line is tested by running the program itself
add_dependencies(teste_arquivo_janela mavo3d)
target_compile_definitions(teste_arquivo_janela PRIVATE MAVO3D="$<TARGET_FILE:mavo3d>")

# the interface in English; runs the program for its command line
mavo_teste_gui(teste_idioma idioma_test.cpp janela_teste.cpp)
add_dependencies(teste_idioma mavo3d)
target_compile_definitions(teste_idioma PRIVATE MAVO3D="$<TARGET_FILE:mavo3d>")

# the English translation is complete and up to date with the sources' texts
add_test(NAME teste_traducao_completa
         COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${MAVO_TRADUCOES}
                 -DFONTES=${PROJECT_SOURCE_DIR} -DTEMP=${CMAKE_CURRENT_BINARY_DIR}/traducao
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/traducao_completa.cmake)
set_tests_properties(teste_traducao_completa PROPERTIES LABELS unit TIMEOUT 120)
