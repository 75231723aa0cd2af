# Builds cvtool as it was at one commit of this repository's history: a reader of 1.4 catalogues
# from before the extension record, which the old-reader tests run. Run as a test (cmake -P) that
# the old-reader tests need, so that the normal build never builds it.
#
#   -DGIT=<git or empty>  -DSOURCE=<repository>  -DCOMMIT=<full hash>  -DDIR=<its build folder>
#   -DGENERATOR=<CMake generator>  -DMAKE_PROGRAM=<its build tool>  -DCXX=<C++ compiler>
#
#   -DARCHIVE=<the kept sources>  -DPATHS=<the paths of the tree they hold, :-separated>
#
# The sources are unpacked and configured only once per commit; later runs rebuild only what is
# out of date, which is nothing.
cmake_minimum_required(VERSION 3.25)

set(stamp "${DIR}/sources-${COMMIT}")
set(src "${DIR}/src")
set(build "${DIR}/build")

if(NOT EXISTS "${stamp}")
    # The sources of the tool at that commit are kept in the repository (ARCHIVE: the part of the
    # tree the tool needs, exactly as git archive gives it), so that the test needs no history:
    # a shallow clone or a source archive builds the same tool. Where the history holds the
    # commit, the kept sources are first checked against it, so that they cannot drift.
    file(REMOVE_RECURSE "${DIR}")
    file(MAKE_DIRECTORY "${src}")
    file(ARCHIVE_EXTRACT INPUT "${ARCHIVE}" DESTINATION "${src}")
    set(history "")
    if(GIT)
        execute_process(COMMAND "${GIT}" -C "${SOURCE}" cat-file -e "${COMMIT}^{commit}"
                        RESULT_VARIABLE absent OUTPUT_QUIET ERROR_QUIET)
        if(NOT absent)
            set(history "${DIR}/history")
        endif()
    endif()
    if(history)
        string(REPLACE ":" ";" paths "${PATHS}")
        file(MAKE_DIRECTORY "${history}")
        execute_process(COMMAND "${GIT}" -C "${SOURCE}" archive --format=tar -o "${DIR}/src.tar"
                                "${COMMIT}" -- ${paths}
                        RESULT_VARIABLE failed ERROR_VARIABLE err)
        if(failed)
            message(FATAL_ERROR "git archive of ${COMMIT} failed: ${err}")
        endif()
        file(ARCHIVE_EXTRACT INPUT "${DIR}/src.tar" DESTINATION "${history}")
        file(REMOVE "${DIR}/src.tar")
        file(GLOB_RECURSE kept RELATIVE "${src}" "${src}/*")
        file(GLOB_RECURSE given RELATIVE "${history}" "${history}/*")
        list(SORT kept)
        list(SORT given)
        if(NOT kept STREQUAL given)
            message(FATAL_ERROR "${ARCHIVE} does not hold the files of ${COMMIT}")
        endif()
        foreach(f IN LISTS kept)
            execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${src}/${f}"
                                    "${history}/${f}" RESULT_VARIABLE differs)
            if(differs)
                message(FATAL_ERROR "${ARCHIVE}: ${f} differs from ${COMMIT}")
            endif()
        endforeach()
        file(REMOVE_RECURSE "${history}")
        message("The kept sources are those of ${COMMIT}.")
    endif()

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
