# TELVARO_MEASURE_COUNT: the number of records of the measure catalogue, counted in
# src/catalogue/measures.cpp (each record names its button, "Btn…"). The count goes
# into telvaro/measure_count.h, where the catalogue checks it against its records at
# compile time, and into the texts that name it (help, manual pages, metainfo,
# desktop entry), so that a new record is the only place a new measure is counted.
set(records_file ${PROJECT_SOURCE_DIR}/src/catalogue/measures.cpp)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${records_file})
file(READ ${records_file} records_text)
string(REGEX MATCH "constexpr TMeasureInfo Records\\[\\] = {[^;]*\n};" records_text
       "${records_text}")
if(records_text STREQUAL "")
    message(FATAL_ERROR "no array 'constexpr TMeasureInfo Records[]' in ${records_file}")
endif()
string(REGEX MATCHALL "\"Btn[A-Za-z0-9_]*\"" buttons "${records_text}")
list(LENGTH buttons TELVARO_MEASURE_COUNT)
unset(records_text)
unset(buttons)
