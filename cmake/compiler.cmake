# Language level, warnings, sanitizers, and the tools that keep builds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
# Star counts depend on float arithmetic being the same on every processor.
add_compile_options(-ffp-contract=off)

if(FOODSTANDS_STRICT)
  add_compile_options(-Werror)
endif()

# The hardening that Debian builds its programs with: dpkg-buildflags with hardening=+all, and the stack clash and
# control flow protection of later releases (PIE is the compiler's default). The control flow mark is set only when the
# C library's start files carry it too, which Debian 12's do not. And no path of the checkout in what is built, so
# that two checkouts build the same package.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat -Werror=format-security
                      -Wdate-time "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_link_options(LINKER:-z,relro,-z,now)
endif()

if(FOODSTANDS_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
# The sanitizers' settings, compiled into every program, so that ctest, drive and a run by hand all have them. Without
# the sanitizers it holds nothing.
set(SANITIZER_OPTIONS "${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp")
set_source_files_properties(${SANITIZER_OPTIONS} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

find_program(MOLD mold REQUIRED)
add_link_options(-fuse-ld=mold)

# These settings let one checkout reuse what another has compiled, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
