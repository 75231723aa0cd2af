# Run as a test: fails when the test functions the executable EXE lists (-functions) are not the
# comma-separated EXPECTED that the build registered from the source, so that a function the
# source reading missed (or one it invented) cannot go unrun unnoticed.
execute_process(COMMAND "${EXE}" -functions OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${EXE} -functions failed (${rc})")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" listed "${listed}")
list(TRANSFORM listed REPLACE "\\(\\)$" "")
string(REPLACE "," ";" expected "${EXPECTED}")
if(NOT listed STREQUAL expected)
    list(JOIN listed ", " have)
    list(JOIN expected ", " registered)
    message(FATAL_ERROR "The executable has the test functions\n  ${have}\nbut the build registered\n  "
                        "${registered}\nConfigure again; if that does not help, the source's "
                        "private slots are laid out in a way cmake/qtestfunctions.cmake does not read.")
endif()
