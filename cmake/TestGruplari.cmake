# One ctest test per GoogleTest suite of a test program, instead of one per test: every process of
# a sanitizer build spends seconds starting (the program's size, the sanitizers' set-up, Qt), and
# the suites' tests were written to share a process (the test kit resets the process-wide state
# before and after each test). The suites are listed when ctest runs, again only after the
# program was rebuilt. A suite's test is named <label>.<suite>; one test of it runs with
#   build/tests/test_<label> --gtest_filter='<suite>.<test>'
set(VELOR_TEST_GRUPLARI_YAZICI ${CMAKE_CURRENT_LIST_DIR}/TestGruplariYaz.cmake)

function(velor_test_gruplari hedef)
  cmake_parse_arguments(A "" "LABEL" "ENVIRONMENT" ${ARGN})
  if(NOT A_LABEL)
    set(A_LABEL ${hedef})
  endif()
  set(dahil "${CMAKE_CURRENT_BINARY_DIR}/${hedef}_gruplar_dahil.cmake")
  set(liste "${CMAKE_CURRENT_BINARY_DIR}/${hedef}_gruplar.cmake")
  file(GENERATE OUTPUT "${dahil}" CONTENT
"set(program \"$<TARGET_FILE:${hedef}>\")
if(EXISTS \"\${program}\")
  if(NOT EXISTS \"${liste}\" OR \"\${program}\" IS_NEWER_THAN \"${liste}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DPROGRAM=\${program}\" \"-DCIKTI=${liste}\"
                    \"-DETIKET=${A_LABEL}\" \"-DORTAM=${A_ENVIRONMENT}\" -P \"${VELOR_TEST_GRUPLARI_YAZICI}\"
                    RESULT_VARIABLE sonuc)
    if(NOT sonuc EQUAL 0)
      add_test(${A_LABEL}.LISTELENEMEDI \"\${program}\" --gtest_list_tests)
    endif()
  endif()
  if(EXISTS \"${liste}\")
    include(\"${liste}\")
  endif()
else()
  add_test(${A_LABEL}.DERLENMEDI ${hedef}-DERLENMEDI)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${dahil}")
endfunction()
