# cmake -DCARPETA=<model folder> -DCLIENTE=<Cliente folder> -DQT_WIDGETS=<Qt Widgets include folders>
#       [-DSELLO=<file touched when the check passes>] -P ComprobarCapas.cmake
#
# Fails when a file of CARPETA includes a header of Qt Widgets or of one of
# the layers with widgets.  Names are compared without folder, as the
# program includes them.
cmake_policy(VERSION 3.25)
set(_prohibidas "")
foreach(_capa controles resources pages pages/kit printing shell)
    file(GLOB _cabeceras ${CLIENTE}/${_capa}/*.h)
    foreach(_c IN LISTS _cabeceras)
        get_filename_component(_n ${_c} NAME)
        list(APPEND _prohibidas ${_n})
    endforeach()
endforeach()
foreach(_dir IN LISTS QT_WIDGETS)
    if(_dir MATCHES "QtWidgets$")
        file(GLOB _cabeceras RELATIVE ${_dir} ${_dir}/*)
        list(APPEND _prohibidas ${_cabeceras})
    endif()
endforeach()

set(_fallos "")
file(GLOB _ficheros ${CARPETA}/*.h ${CARPETA}/*.cpp)
foreach(_f IN LISTS _ficheros)
    file(STRINGS ${_f} _lineas REGEX "^[ \t]*#[ \t]*include")
    foreach(_l IN LISTS _lineas)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" _inc "${_l}")
        get_filename_component(_n "${_inc}" NAME)
        if(_inc MATCHES "^QtWidgets/" OR _n IN_LIST _prohibidas)
            get_filename_component(_fn ${_f} NAME)
            list(APPEND _fallos "${_fn}: ${_inc}")
        endif()
    endforeach()
endforeach()

if(_fallos)
    list(JOIN _fallos "\n  " _texto)
    message(FATAL_ERROR "The model must not include widget or shell headers:\n  ${_texto}")
endif()
if(SELLO)
    file(TOUCH ${SELLO})
endif()
