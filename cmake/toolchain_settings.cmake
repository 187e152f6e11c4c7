# How everything in the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

string(COMPARE EQUAL "${CMAKE_CXX_COMPILER_ID}" Clang IS_CLANG)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(IS_CLANG)
  add_compile_options(-fsized-deallocation "SHELL:-Xclang -fno-pch-timestamp")
else()
  add_compile_options(-Wno-restrict)  # It misfires inside g++ 12's own strings.
endif()
# A seed must give the same match on every machine, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off)
# An index out of range stops the program instead of corrupting a save.
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)

option(MERGEHOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MERGEHOLD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -DMERGEHOLD_SANITIZE)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every fuzz target finds its way through the code by the coverage that this reports, and by how deep the stack
# went, so that deeper recursion counts as new ground. Clang only.
option(MERGEHOLD_FUZZ "Build the fuzz targets of tools/fuzz, under the sanitizers" OFF)
if(MERGEHOLD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage=stack-depth)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these settings ccache shares nothing between checkouts, and nothing that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  if(IS_CLANG)
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached_clang.sh)
  endif()
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# Most of the game includes these, and they seldom change. Only clang gains by precompiling them.
set(GAME_PRECOMPILED_HEADERS ${PRECOMPILED_HEADERS})
if(IS_CLANG)
  list(APPEND GAME_PRECOMPILED_HEADERS
       <set> <variant> <boost/container/static_vector.hpp>
       <core/date_time.h> <core/json.h> <core/log.h> <core/preferences.h> <core/random.h> <core/reset_each_run.h>
       <core/single.h> <core/time.h> <engine/animation/animator.h> <engine/audio/audio.h>
       <engine/particles/particles.h> <engine/physics/collider.h> <engine/render/sprite.h> <engine/scene/pool.h>
       <engine/ui/canvas.h> <engine/ui/scroll_view.h> <gamedata/card_data.h> <gamedata/deck.h> <gamedata/hero_data.h>
       <shell/popups/popup_window.h> <shell/widgets/buttons.h>)
endif()

# Sets `result` to every source file under the given folders.
function(sources_under result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
