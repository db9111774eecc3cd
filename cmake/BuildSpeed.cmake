# Build time on a small machine (CI may have two cores): a fast linker for every program and
# library, and unity builds of the big targets. velor_build_speed(<target> [UNITY]) applies them
# to one target; each CMakeLists calls it for its own targets.
#
# Unity batches never mix folders: a batch holds up to VELOR_UNITY_BATCH sources of one folder
# (the first two levels below the target's own folder, so app/library/servisler/* is one), so
# only files of the same area ever share a translation unit. A clash of file-local names shows
# up as a compile error in that area; rename, or keep the file out of batches with
#   set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# VELOR_UNITY_BUILD=OFF switches batches off altogether.
include_guard(GLOBAL)
include(CheckLinkerFlag)

option(VELOR_UNITY_BUILD "Compile the big targets in unity batches" ON)
set(VELOR_UNITY_BATCH 12 CACHE STRING "Most sources in one unity batch")

# lld links the test programs about five times faster than the default linker here, gold twice.
if(NOT DEFINED VELOR_FAST_LINKER)
  set(VELOR_FAST_LINKER "")
  foreach(linker lld gold)
    check_linker_flag(CXX "-fuse-ld=${linker}" VELOR_HAS_LD_${linker})
    if(VELOR_HAS_LD_${linker})
      set(VELOR_FAST_LINKER ${linker})
      break()
    endif()
  endforeach()
  set(VELOR_FAST_LINKER "${VELOR_FAST_LINKER}" CACHE STRING "Linker given to -fuse-ld (empty: the default)")
endif()

if(VELOR_FAST_LINKER STREQUAL "lld")
  check_linker_flag(CXX "-fuse-ld=lld;-Wl,-Bsymbolic-non-weak-functions" VELOR_HAS_BSYMBOLIC_NON_WEAK)
endif()

function(velor_build_speed target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "UNITY" "" "")
  get_target_property(type ${target} TYPE)
  if(VELOR_FAST_LINKER AND type MATCHES "EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY")
    target_link_options(${target} PRIVATE -fuse-ld=${VELOR_FAST_LINKER})
  endif()
  # A library's calls and vtables bind to its own out-of-line functions when it is linked: opening
  # it looks none of them up (3.3 M instructions of the program's start, most of them app.so's).
  # Inline and template functions (weak) are still looked up, so one made both in a library and
  # in a program keeps one address, which -Bsymbolic-functions broke. Nothing here replaces a
  # library's own functions from outside it.
  if(VELOR_HAS_BSYMBOLIC_NON_WEAK AND type MATCHES "SHARED_LIBRARY|MODULE_LIBRARY")
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-non-weak-functions)
  endif()
  if(ARG_UNITY AND VELOR_UNITY_BUILD)
    get_target_property(sources ${target} SOURCES)
    get_target_property(base ${target} SOURCE_DIR)
    foreach(src IN LISTS sources)
      if(NOT src MATCHES "\\.(cpp|cc|cxx)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE full)
      cmake_path(RELATIVE_PATH full BASE_DIRECTORY "${base}" OUTPUT_VARIABLE rel)
      cmake_path(GET rel PARENT_PATH folder)
      set(area top)
      if(folder MATCHES "^([^/]+(/[^/]+)?)")
        set(area "${CMAKE_MATCH_1}")
      endif()
      string(MAKE_C_IDENTIFIER "a_${area}" key)
      if(NOT DEFINED count_${key})
        set(count_${key} 0)
      endif()
      math(EXPR batch "${count_${key}} / ${VELOR_UNITY_BATCH}")
      math(EXPR count_${key} "${count_${key}} + 1")
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${key}_${batch}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()
