# Installs the build into a fresh prefix and checks that the window program
# stands there beside the file that marks it as installed, while the build tree
# holds no such file (it keeps its favourites beside the program).
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file lib/telvaro/telvaro lib/telvaro/telvaro.installed)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
if(EXISTS ${BUILD_DIR}/bin/telvaro.installed)
    message(FATAL_ERROR "the build tree is marked as installed")
endif()
file(REMOVE_RECURSE ${PREFIX})
