# The test functions of Qt Test sources, read from the sources at configure time so that each one
# can be its own CTest entry (the executable does not exist yet to be asked).
#
# corvane_qtest_functions(OUT source...): the private slots of the test classes in the sources,
# in their order: the lines "    void name()" between a "private slots:" line and the next access
# specifier or the class's end, without Qt Test's set-up slots and data functions. A slot with
# parameters is no test function and does not match.
function(corvane_qtest_functions out)
    set(functions)
    foreach(source IN LISTS ARGN)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
        endif()
        file(READ "${source}" text)
        # A changed source configures again, so that a new function gets its entry.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
        while(TRUE)
            string(FIND "${text}" "\nprivate slots:" start)
            if(start EQUAL -1)
                break()
            endif()
            math(EXPR start "${start} + 15")
            string(SUBSTRING "${text}" ${start} -1 text)
            # The section ends at the first access specifier or at the end of the class.
            string(LENGTH "${text}" end)
            foreach(mark "\n};" "\npublic" "\nprotected" "\nprivate" "\nsignals:" "\nQ_SIGNALS:")
                string(FIND "${text}" "${mark}" at)
                if(at GREATER -1 AND at LESS end)
                    set(end ${at})
                endif()
            endforeach()
            string(SUBSTRING "${text}" 0 ${end} section)
            string(REGEX MATCHALL "\n    void [A-Za-z_][A-Za-z0-9_]*\\(\\)" slots "${section}")
            foreach(slot IN LISTS slots)
                string(REGEX REPLACE "\n    void ([A-Za-z0-9_]+)\\(\\)" "\\1" slot "${slot}")
                if(NOT slot MATCHES "^(initTestCase|cleanupTestCase|init|cleanup)$|_data$")
                    list(APPEND functions ${slot})
                endif()
            endforeach()
            string(SUBSTRING "${text}" ${end} -1 text)
        endwhile()
    endforeach()
    set(${out} ${functions} PARENT_SCOPE)
endfunction()
