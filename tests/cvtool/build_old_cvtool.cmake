# Builds cvtool as it was at one commit of this repository's history: a reader of 1.4 catalogues
# from before the extension record, which the old-reader tests run. Run as a test (cmake -P) that
# the old-reader tests need, so that the normal build never builds it.
#
#   -DGIT=<git>  -DSOURCE=<repository>  -DCOMMIT=<full hash>  -DDIR=<build folder of the old tool>
#   -DGENERATOR=<CMake generator>  -DMAKE_PROGRAM=<its build tool>  -DCXX=<C++ compiler>
#
# The sources are taken from the history only once per commit; later runs rebuild only what is out
# of date, which is nothing. A commit that the repository does not hold (a shallow clone, a source
# archive) fails, unless CORVANE_SKIP_OLD_READER=1 says that the tests may be skipped.
cmake_minimum_required(VERSION 3.25)

set(stamp "${DIR}/sources-${COMMIT}")
set(src "${DIR}/src")
set(build "${DIR}/build")

if(NOT EXISTS "${stamp}")
    set(missing "")
    if(NOT GIT)
        set(missing "git was not found when Corvane was configured")
    else()
        execute_process(COMMAND "${GIT}" -C "${SOURCE}" cat-file -e "${COMMIT}^{commit}"
                        RESULT_VARIABLE absent OUTPUT_QUIET ERROR_QUIET)
        if(absent)
            execute_process(COMMAND "${GIT}" -C "${SOURCE}" rev-parse --is-shallow-repository
                            OUTPUT_VARIABLE shallow OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(shallow STREQUAL "true")
                string(CONCAT missing "commit ${COMMIT} is not in the shallow clone ${SOURCE} "
                                      "('git fetch --unshallow' there fetches the whole history)")
            else()
                string(CONCAT missing "commit ${COMMIT} is not in the history of ${SOURCE} "
                                      "(it must be a clone of Corvane's repository with its "
                                      "history)")
            endif()
        endif()
    endif()
    if(missing)
        if("$ENV{CORVANE_SKIP_OLD_READER}" STREQUAL "1")
            # The text the test's SKIP_REGULAR_EXPRESSION matches.
            message("Old cvtool not built, tests skipped (CORVANE_SKIP_OLD_READER=1): ${missing}")
            return()
        endif()
        message(FATAL_ERROR "The old cvtool cannot be built: ${missing}. "
                            "Set CORVANE_SKIP_OLD_READER=1 to skip the tests that need it.")
    endif()

    file(REMOVE_RECURSE "${DIR}")
    file(MAKE_DIRECTORY "${src}")
    execute_process(COMMAND "${GIT}" -C "${SOURCE}" archive --format=tar -o "${DIR}/src.tar"
                            "${COMMIT}"
                    RESULT_VARIABLE failed ERROR_VARIABLE err)
    if(failed)
        message(FATAL_ERROR "git archive of ${COMMIT} failed: ${err}")
    endif()
    file(ARCHIVE_EXTRACT INPUT "${DIR}/src.tar" DESTINATION "${src}")
    file(REMOVE "${DIR}/src.tar")

    # Only the tool: no widgets, tests or benchmarks, and no warnings as errors (a newer compiler
    # may warn about code that is no longer changed).
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${src}" -B "${build}" -G "${GENERATOR}"
                "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}"
                -DCMAKE_BUILD_TYPE=Release -DCORVANE_GUI=OFF -DCORVANE_TESTS=OFF
                -DCORVANE_BENCH=OFF -DCORVANE_WERROR=OFF
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "Configuring the old cvtool failed:\n${out}")
    endif()
    file(WRITE "${stamp}" "${COMMIT}\n")
endif()

# The machine is shared while the other tests run: four jobs unless the caller says otherwise.
set(jobs "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}")
if(NOT jobs)
    set(jobs 4)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target cvtool --parallel ${jobs}
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "Building the old cvtool failed:\n${out}")
endif()
message("Old cvtool of ${COMMIT}: ${build}/tools/cvtool/cvtool")
