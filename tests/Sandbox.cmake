# Every test started by a command of its own (add_test) gets a folder of its own in the
# build tree: its working folder, HOME and the XDG folders, made afresh before the tests
# run, so that no test reads or writes the developer's settings, scores or caches, nor
# anything in the checkout. (The GoogleTest programs do the same in their own process:
# tests/support/TestSupport.cpp.)
#
#   grocerush_seal_tests()   last in a CMakeLists.txt that adds tests: seals them all
#
# Run as a script (cmake -DROOT=... -DTESTS=... -P Sandbox.cmake) it makes the folders
# afresh; that is the setup of the fixture the sealed tests require.
if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE "${ROOT}")
  foreach(test IN LISTS TESTS)
    foreach(part work home config data cache state)
      file(MAKE_DIRECTORY "${ROOT}/${test}/${part}")
    endforeach()
  endforeach()
  return()
endif()

set(GROCERUSH_SANDBOX_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(grocerush_seal_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(NOT tests)
    return()
  endif()
  file(RELATIVE_PATH where ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  if(NOT where)
    set(where top)
  endif()
  string(MAKE_C_IDENTIFIER "sandbox-${where}" fixture)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/sandbox)
  foreach(test IN LISTS tests)
    set(dir ${root}/${test})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      HOME=${dir}/home XDG_CONFIG_HOME=${dir}/config XDG_DATA_HOME=${dir}/data
      XDG_CACHE_HOME=${dir}/cache XDG_STATE_HOME=${dir}/state)
    get_test_property(${test} WORKING_DIRECTORY working)
    if(NOT working)
      set_tests_properties(${test} PROPERTIES WORKING_DIRECTORY ${dir}/work)
    endif()
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${fixture})
  endforeach()
  add_test(NAME Sandbox.${where}
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DTESTS=${tests}" -P ${GROCERUSH_SANDBOX_SCRIPT})
  set_tests_properties(Sandbox.${where} PROPERTIES FIXTURES_SETUP ${fixture})
endfunction()
