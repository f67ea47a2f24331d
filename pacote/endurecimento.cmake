# Release builds take Debian's hardening flags (fortified functions, stack protector, full
# RELRO with immediate binding), as a package from the archive would. Optimisation and debug
# flags stay CMake's: the figures and pictures do not depend on the packager's choice.
option(MAVO_ENDURECER "Release builds: take dpkg-buildflags' hardening flags" ON)
if(NOT MAVO_ENDURECER)
    return()
endif()
find_program(MAVO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT MAVO_DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: the Release build is not hardened")
    return()
endif()

function(mavo_buildflags variavel saida)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${MAVO_DPKG_BUILDFLAGS} --get ${variavel}
        OUTPUT_VARIABLE texto OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(lista UNIX_COMMAND "${texto}")
    # the build's own choices, and paths that would differ between checkouts
    list(FILTER lista EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${saida} ${lista} PARENT_SCOPE)
endfunction()

mavo_buildflags(CPPFLAGS mavo_cppflags)
mavo_buildflags(CXXFLAGS mavo_cxxflags)
mavo_buildflags(LDFLAGS mavo_ldflags)
add_compile_options(${mavo_cppflags} ${mavo_cxxflags})
add_link_options(${mavo_ldflags})
message(STATUS "Hardening: ${mavo_cppflags} ${mavo_cxxflags} ${mavo_ldflags}")
