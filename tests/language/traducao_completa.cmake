# Checks the English translation: lupdate reads the sources into a copy of the .ts, and the copy
# must hold no text waiting for a translation (new, changed or empty) and none left over.
#   cmake -DLUPDATE=<lupdate> -DTS=<.ts> -DFONTES=<source root> -DPASTAS=<folders with texts, a,b,c>
#         -DTEMP=<scratch dir> -P this
file(REMOVE_RECURSE ${TEMP})
file(MAKE_DIRECTORY ${TEMP})
get_filename_component(nome ${TS} NAME)
file(COPY ${TS} DESTINATION ${TEMP})
set(copia ${TEMP}/${nome})
set(padroes)
string(REPLACE , ";" PASTAS "${PASTAS}")
foreach(pasta ${PASTAS})
    list(APPEND padroes ${FONTES}/${pasta}/*.cpp ${FONTES}/${pasta}/*.h)
endforeach()
file(GLOB_RECURSE fontes ${padroes})
execute_process(COMMAND ${LUPDATE} -locations none -I ${FONTES} ${fontes} -ts ${copia}
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${resultado}): ${saida}${erros}")
endif()
file(READ ${copia} texto)
string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>([^<]*<comment>[^<]*</comment>)?[^<]*<translation type=\"(unfinished|vanished|obsolete)\"" faltas "${texto}")
string(REGEX MATCHALL "<translation[^>]*/>|<translation[^>]*></translation>" vazias "${texto}")
if(faltas OR vazias)
    string(REPLACE ";" "\n" faltas "${faltas}")
    message(FATAL_ERROR "${nome} is not complete: bring it up to date with "
            "'cmake --build build --target update_translations' and translate these:\n"
            "${faltas}\n${vazias}")
endif()
if(NOT texto MATCHES "<message>")
    message(FATAL_ERROR "${nome} holds no text")
endif()
message(STATUS "${nome}: every text translated")
