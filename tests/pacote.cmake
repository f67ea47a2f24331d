# The Debian package, made from this build tree by cpack in a scratch directory of its own,
# unpacked and checked (tests/pacote_test.sh). Only in plain builds: a package is made from a
# Release tree, and a sanitizer tree would only package the same files again, slower.
if(NOT MAVO_SANITIZE)
    add_test(NAME teste_pacote
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/pacote_test.sh ${PROJECT_BINARY_DIR}
                     ${CMAKE_CURRENT_BINARY_DIR}/pacote_teste)
    set_tests_properties(teste_pacote PROPERTIES LABELS pacote TIMEOUT 900)
endif()
