# Fails when the program TOOL loads a widget library: Qt Widgets, or a Qt library built on it
# (Print Support, Charts, OpenGL Widgets). Run as: cmake -DTOOL=<file> -P check_no_widgets.cmake
if(NOT EXISTS "${TOOL}")
    message(FATAL_ERROR "no program at ${TOOL}")
endif()
execute_process(COMMAND ldd "${TOOL}" OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ldd ${TOOL} failed: ${result}")
endif()
if(NOT libraries MATCHES "libQt6Gui")
    message(FATAL_ERROR "ldd lists no Qt Gui for ${TOOL}, so its list cannot be judged:\n${libraries}")
endif()
string(REGEX MATCHALL "libQt6(Widgets|PrintSupport|Charts|OpenGLWidgets)[^ \t\n]*" widgets
       "${libraries}")
if(widgets)
    message(FATAL_ERROR "${TOOL} links widget libraries: ${widgets}")
endif()
