# One static library per source folder. A folder without sources yet becomes an interface
# target, so the layer graph stays whole while it grows.
# EXCLUDE_DIRS names subfolders that are libraries of their own (engine/render/gl).
function(tollmere_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE_DIRS")
  set(links ${arg_UNPARSED_ARGUMENTS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(sub ${arg_EXCLUDE_DIRS})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${sub}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${links})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${links})
  endif()
endfunction()

# Bullet's config exports variables, not a target.
add_library(bullet_target INTERFACE)
target_include_directories(bullet_target SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_target INTERFACE ${BULLET_LIBRARIES})

# One test program per area folder under tests/ (tests/core, tests/state, ...).
function(tollmere_test_area area)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${area} ${srcs})
  target_link_libraries(test_${area} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TOLLMERE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
