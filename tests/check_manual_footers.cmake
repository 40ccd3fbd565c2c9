# The footers of the manual pages, as installed: every page names the same date
# and the same version, the release being built ("telvaro 1.20.0").
#
#   cmake -DPAGES="telvaro.1;telvaro-cli.1" -DVERSION=1.20.0 -P check_manual_footers.cmake
set(first_date)
foreach(page IN LISTS PAGES)
    file(STRINGS ${page} header REGEX "^\\.TH ")
    if(NOT header MATCHES "^\\.TH [^ ]+ 1 \"([0-9]+-[0-9]+-[0-9]+)\" \"([^\"]*)\" \"User Commands\"$")
        message(FATAL_ERROR "${page}: not a .TH line with a date: ${header}")
    endif()
    if(NOT first_date)
        set(first_date ${CMAKE_MATCH_1})
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL first_date OR NOT CMAKE_MATCH_2 STREQUAL "telvaro ${VERSION}")
        message(FATAL_ERROR "${page}: footer \"${CMAKE_MATCH_1}\" \"${CMAKE_MATCH_2}\", "
                            "not \"${first_date}\" \"telvaro ${VERSION}\"")
    endif()
endforeach()
