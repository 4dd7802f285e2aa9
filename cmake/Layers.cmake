# One static library per source folder. A folder without sources yet becomes an interface
# target, so the layer graph stays whole while it grows.
function(tollmere_library name dir)
  set(links ${ARGN})
  tollmere_layer_folder(${dir} ${name})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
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

# Names the targets whose sources live in `dir`; the include check allows a file there to include
# the folders of everything those targets link, directly or not.
function(tollmere_layer_folder dir)
  set_property(GLOBAL APPEND PROPERTY TOLLMERE_LAYER_FOLDERS ${dir})
  set_property(GLOBAL APPEND PROPERTY "TOLLMERE_LAYER_TARGETS_${dir}" ${ARGN})
  foreach(target ${ARGN})
    set_property(GLOBAL PROPERTY "TOLLMERE_LAYER_DIR_${target}" ${dir})
  endforeach()
endfunction()

# Every folder may include from the folders it links, and from no other, since the whole
# repository is on every include path. Call once all targets exist: writes the map of allowed
# folders and adds the ctest entries that scan every #include against it.
function(tollmere_layer_include_check)
  get_property(folders GLOBAL PROPERTY TOLLMERE_LAYER_FOLDERS)
  set(map "# Written by tollmere_layer_include_check(); folder -> folders it may include.\n")
  string(APPEND map "set(layer_folders \"${folders}\")\n")
  foreach(dir ${folders})
    get_property(todo GLOBAL PROPERTY "TOLLMERE_LAYER_TARGETS_${dir}")
    set(seen)
    set(allowed)
    while(todo)
      list(POP_FRONT todo target)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" target "${target}")
      if(NOT TARGET ${target} OR target IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${target})
      get_target_property(imported ${target} IMPORTED)
      if(imported)
        continue()
      endif()
      get_property(target_dir GLOBAL PROPERTY "TOLLMERE_LAYER_DIR_${target}")
      if(target_dir)
        list(APPEND allowed ${target_dir})
      endif()
      get_target_property(type ${target} TYPE)
      get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
      if(deps)
        list(APPEND todo ${deps})
      endif()
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(deps ${target} LINK_LIBRARIES)
        if(deps)
          list(APPEND todo ${deps})
        endif()
      endif()
    endwhile()
    list(REMOVE_DUPLICATES allowed)
    list(SORT allowed)
    string(APPEND map "set(\"layer_allowed_${dir}\" \"${allowed}\")\n")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/layer_map.cmake" "${map}")

  set(script "${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake")
  add_test(NAME layer_includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DLAYER_MAP=${CMAKE_BINARY_DIR}/layer_map.cmake -P ${script})
  # The check itself, on a small tree with one upward include: it must name that file alone.
  set(fixture "${CMAKE_SOURCE_DIR}/cmake/layer_check_fixture")
  add_test(NAME layer_includes_catches_a_wrong_include
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -DLAYER_MAP=${fixture}/layer_map.cmake
            -P ${script})
  set_tests_properties(layer_includes_catches_a_wrong_include PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/math/Vec.h includes \"engine/core/Thing.h\".*1 wrong include"
    FAIL_REGULAR_EXPRESSION "engine/core/[A-Za-z]+.h includes")
endfunction()

# Bullet's config exports variables, not a target.
add_library(bullet_target INTERFACE)
target_include_directories(bullet_target SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_target INTERFACE ${BULLET_LIBRARIES})

# One test program per area folder under tests/ (tests/core, tests/state, ...), linking the
# support and libraries named after the area.
function(tollmere_test_area area)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${area} ${srcs})
  tollmere_layer_folder(tests/${area} test_${area})
  target_link_libraries(test_${area} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60)
endfunction()
