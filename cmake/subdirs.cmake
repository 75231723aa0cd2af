# Adds each listed folder that already carries a CMakeLists.txt, so that layers can arrive one by one.
function(corvane_add_existing_subdirs)
    foreach(dir IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
