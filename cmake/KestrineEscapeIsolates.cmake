# Run after lupdate, which writes Unicode's directional isolates into the .ts files as the bare,
# invisible characters: writes them back as the character references the translators put there,
# so that a reader of the file sees where each one stands. Usage: cmake -P this.cmake file.ts...
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 3 ${last})
    set(ts_file "${CMAKE_ARGV${index}}")
    file(READ "${ts_file}" text)
    set(escaped "${text}")
    # LRI, RLI, FSI and PDI, U+2066 to U+2069, as UTF-8.
    foreach(code 2066 2067 2068 2069)
        string(ASCII 226 129 lead)
        math(EXPR last_byte "0x${code} - 0x2040 + 128" OUTPUT_FORMAT DECIMAL)
        string(ASCII ${last_byte} tail)
        string(REPLACE "${lead}${tail}" "&#x${code};" escaped "${escaped}")
    endforeach()
    if(NOT escaped STREQUAL text)
        file(WRITE "${ts_file}" "${escaped}")
    endif()
endforeach()
