# The warnings every target of the project builds with, as the interface library
# kestrine_warnings; CI (the CI environment variable) treats them as errors, a developer's build
# only shows them. Shared by the main project and the fuzz project.
if(DEFINED ENV{CI})
    set(warnings_as_errors_default ON)
else()
    set(warnings_as_errors_default OFF)
endif()
option(KESTRINE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ${warnings_as_errors_default})

add_library(kestrine_warnings INTERFACE)
target_compile_options(kestrine_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    $<$<BOOL:${KESTRINE_WARNINGS_AS_ERRORS}>:-Werror>
)
