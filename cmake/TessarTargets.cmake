# Shared compile settings and small helpers that declare the project's libraries and tests.
#
# Floating point: the game computes in single precision, with no fast-math and no fused
# multiply-add contraction, so every build and machine gets the same results bit for bit (the
# server checks battle results the client reports, and tests compare exact values).

add_library(tessar_options INTERFACE)
target_compile_options(tessar_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -ffp-contract=off -fno-fast-math)
if(TESSAR_SANITIZE)
  target_compile_options(tessar_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(tessar_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# tessar_library(NAME DIRS dir... [DEPS target...])
# A static library made of every .cpp under the given folders (relative to the caller).
function(tessar_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # Nothing built yet: an interface library keeps the dependency chain whole.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE tessar_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC tessar_options ${ARG_DEPS})
endfunction()

# tessar_test(NAME DIRS dir... DEPS target... [BATCHES n])
# One GoogleTest executable made of every .cpp under the given test folders, registered with ctest
# as one test per case. With BATCHES the cases run in n shard processes (tests NAME.batch_K, the
# set-up fixtures of their cases, and NAME.batch_clean) and each case's test reads its verdict
# from its shard's results (tests/support/GTestBatch.cpp); `ctest -R Case` still runs one case
# by name, with its shard before it. A shard that stops early leaves its cases to run alone.
function(tessar_test name)
  cmake_parse_arguments(ARG "" "BATCHES" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE tessar_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  # The one variable the tests read: the source folder (its sample data, localization and
  # assets). The programs they start are named at compile time, and the tests that change TZ,
  # LC_ALL or TESSAR_ASSETS_DIR set them and put them back themselves.
  set(environment "TESSAR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
  if(ARG_BATCHES)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_batches")
    add_dependencies(${name} gtest_batch)
    # After GoogleTest's own discovery step (POST_BUILD steps run in the order they are added).
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND "${CMAKE_COMMAND}" -D "TESTS_FILE=${CMAKE_CURRENT_BINARY_DIR}/${name}[1]_tests.cmake"
              -D "BINARY=$<TARGET_FILE:${name}>" -D "RUNNER=$<TARGET_FILE:gtest_batch>" -D "DIR=${dir}"
              -D "BATCHES=${ARG_BATCHES}" -D "FIXTURE=${name}_batch"
              -P "${PROJECT_SOURCE_DIR}/cmake/GTestBatches.cmake"
      VERBATIM)
    set(fixtures)
    math(EXPR last "${ARG_BATCHES} - 1")
    foreach(k RANGE ${last})
      add_test(NAME ${name}.batch_${k} COMMAND gtest_batch --shard "${dir}" ${k} $<TARGET_FILE:${name}>)
      set_tests_properties(${name}.batch_${k} PROPERTIES FIXTURES_SETUP ${name}_batch_${k}
        ENVIRONMENT "${environment}" WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
      list(APPEND fixtures ${name}_batch_${k})
    endforeach()
    add_test(NAME ${name}.batch_clean COMMAND gtest_batch --clean "${dir}")
    set_tests_properties(${name}.batch_clean PROPERTIES FIXTURES_CLEANUP "${fixtures}")
  endif()
endfunction()

# tessar_long_tests_first()
# Called at the end of a tests/ folder's CMakeLists.txt. ctest starts the tests of highest COST
# first, and a fresh build folder has no timings of an earlier run to order by, so the folder's
# scripted runs of the program (plays, routes, text and picture checks, tests named tessar_*:
# seconds to two minutes each) are given a cost that starts them before the thousands of short
# GoogleTest cases, the longest of them first: none is left running alone at the end of the
# suite while the other cores wait.
set(TESSAR_LONGEST_TESTS tessar_text_keys_open tessar_text_keys_open_wide tessar_sprite_pictures
    tessar_play_first_hour_window tessar_text_keys_plays tessar_event_routes tessar_shop_routes
    tessar_frame_caches)
function(tessar_long_tests_first)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    if(t IN_LIST TESSAR_LONGEST_TESTS)
      set_tests_properties(${t} PROPERTIES COST 100)
    elseif(t MATCHES "^tessar_")
      set_tests_properties(${t} PROPERTIES COST 10)
    endif()
  endforeach()
endfunction()
