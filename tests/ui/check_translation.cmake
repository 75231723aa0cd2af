# Fails when a message marked for translation in the given sources has no Chinese wording:
# lupdate merges the marked texts of the sources into a copy of the translation, and every text
# it adds or finds unfinished is reported.
# Usage: cmake -DLUPDATE=... -DSOURCES="dir|dir" -DTS=... -DWORK=... -P check_translation.cmake
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(copy ${WORK}/check.ts)
configure_file(${TS} ${copy} COPYONLY)
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${SOURCES} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${output}")
endif()
file(READ ${copy} merged)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*(<comment>[^<]*</comment>[ \n\t]*)?<translation type=\"unfinished\"" missing "${merged}")
if(missing)
    list(LENGTH missing count)
    string(REPLACE ";" "\n" shown "${missing}")
    message(FATAL_ERROR "${count} marked text(s) have no Chinese translation in ${TS}:\n${shown}")
endif()
# Texts the sources no longer have are dropped from the copy; the kept file should match it.
file(READ ${TS} kept)
if(NOT kept STREQUAL merged)
    message(FATAL_ERROR "${TS} holds texts the sources no longer mark; run lupdate -no-obsolete.")
endif()
