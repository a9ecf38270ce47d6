# Drawings checked with a third-party DXF reader (ezdxf, run by the system's python3): the
# host's drawings read there, and drawings written there read and written back by the host.
# The scripts skip (77) only when python3 or ezdxf is missing; scripts/setup installs both.
add_executable(veska_dxf_sample ${CMAKE_CURRENT_LIST_DIR}/sample_drawing.cc)
target_link_libraries(veska_dxf_sample PRIVATE veskahost_internals)
add_dependencies(veska_dxf_sample veska)

set(VESKA_INTEROP_DIR ${CMAKE_BINARY_DIR}/interop)
set(VESKA_SYSTEM_PYTHON /usr/bin/python3)
foreach(script host_to_ezdxf ezdxf_to_host frames_to_ezdxf section_lines hostcmds_to_ezdxf
       pattern_lines section_symbols frame_from_data r12_to_host polyline2d_to_host)
  if(EXISTS ${VESKA_SYSTEM_PYTHON})
    add_test(NAME interop.${script}
             COMMAND ${VESKA_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/${script}.py
                     --sample $<TARGET_FILE:veska_dxf_sample> --console $<TARGET_FILE:veska>
                     --work ${VESKA_INTEROP_DIR}/${script})
  else()
    add_test(NAME interop.${script} COMMAND sh -c "echo ${VESKA_SYSTEM_PYTHON} is missing; exit 77")
  endif()
  set_tests_properties(interop.${script} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
