# The include graph keeps one direction: an include that points up the host's layers or
# against the module's order fails. The tables are in check_includes.py.
set(VESKA_SYSTEM_PYTHON /usr/bin/python3)
if(EXISTS ${VESKA_SYSTEM_PYTHON})
  add_test(NAME layering.includes
           COMMAND ${VESKA_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_includes.py ${CMAKE_SOURCE_DIR})
  add_test(NAME layering.checker
           COMMAND ${VESKA_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_includes.py --self-test)
else()
  add_test(NAME layering.includes COMMAND sh -c "echo ${VESKA_SYSTEM_PYTHON} is missing; exit 77")
  add_test(NAME layering.checker COMMAND sh -c "echo ${VESKA_SYSTEM_PYTHON} is missing; exit 77")
  set_tests_properties(layering.includes layering.checker PROPERTIES SKIP_RETURN_CODE 77)
endif()
