# Installs the program's component into PREFIX and checks what a desktop needs from it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        --component corvane
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(path
        bin/corvane
        share/applications/corvane.desktop
        share/mime/packages/corvane.xml
        share/icons/hicolor/48x48/apps/corvane.png
        share/icons/hicolor/256x256/apps/corvane.png
        share/icons/hicolor/scalable/apps/corvane.svg
        share/icons/hicolor/48x48/mimetypes/application-x-corvane-catalogue.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/corvane.desktop" desktop)
foreach(line "Exec=corvane %f" "Icon=corvane" "MimeType=application/x-corvane-catalogue;")
    string(FIND "${desktop}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "corvane.desktop lacks '${line}'")
    endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} "${PREFIX}/share/applications/corvane.desktop"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
endif()

# The file type must compile into a mime database that maps *.cv to it.
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} "${PREFIX}/share/mime"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "update-mime-database: ${out}")
    endif()
    file(READ "${PREFIX}/share/mime/globs2" globs)
    string(FIND "${globs}" "application/x-corvane-catalogue:*.cv" at)
    if(at LESS 0)
        message(FATAL_ERROR "the mime database does not map *.cv:\n${globs}")
    endif()
endif()
