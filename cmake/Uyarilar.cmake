# One set of warnings for every target of ours; VELOR_WERROR turns them into errors (the
# sanitizer build, and so CI, sets it). Two warnings stay off because the code means them:
# - missing-field-initializers: option structs are filled with designated initializers that
#   leave the defaulted members out;
# - subobject-linkage: g++ 12 gives a coroutine's frame the type of a lambda local to it and
#   then warns that the frame has a member without linkage.
include_guard(GLOBAL)

option(VELOR_WERROR "Treat compiler warnings as errors" OFF)

function(velor_uyarilar target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter
    -Wno-missing-field-initializers -Wno-subobject-linkage)
  if(VELOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
