set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -Wimplicit-fallthrough
    -pthread -gline-tables-only -gdwarf-4 -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp")
# Under clang 19, this standard library's own std::stable_sort trips over a deprecation.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

if(VELK_SANITIZE)
    add_compile_options(-fsanitize=${VELK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VELK_SANITIZE})
    set(VELK_OPTIMIZATION -O1)
else()
    set(VELK_OPTIMIZATION -O2)
endif()

# The libraries' own assertions stay in the sanitized and unoptimised builds, where they catch misuse; in the game as
# it is played they cost time on every JSON value and vector.
if(NOT VELK_SANITIZE AND VELK_OPTIMIZE_GAME)
    add_compile_definitions(NDEBUG)
endif()

if(VELK_COVERAGE)
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
endif()

# Programs find the assets relative to themselves, so a checkout can be moved after it is built.
file(RELATIVE_PATH source_from_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_SOURCE_DIR})
set_source_files_properties(src/base/Install.cpp PROPERTIES
    COMPILE_DEFINITIONS "VELK_SOURCE_FROM_BIN=\"${source_from_bin}\";VELK_VERSION=\"${PROJECT_VERSION}\"")
