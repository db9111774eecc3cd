# Fails when a file under KLASOR (app/library) includes a header of app/pages, or when the core
# (KLASOR/classes: JSON, requests and session, store, navigation, formats) includes a service, a
# widget, a document or the screen kit, which all build on it; writes DAMGA when all is well. Run
# by the build before the library compiles.
set(ihlaller "")
# Adds to ihlaller every include line of the files matching DESEN, each followed by NEDEN.
function(icerenler dosyalar desen neden)
  foreach(dosya ${dosyalar})
    file(STRINGS "${dosya}" satirlar REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${desen}")
    foreach(satir ${satirlar})
      string(STRIP "${satir}" satir)
      list(APPEND ihlaller "${dosya}: ${satir}${neden}")
    endforeach()
  endforeach()
  set(ihlaller "${ihlaller}" PARENT_SCOPE)
endfunction()
file(GLOB_RECURSE dosyalar "${KLASOR}/*.h" "${KLASOR}/*.cpp")
icerenler("${dosyalar}" "([./]*)pages/" "")
file(GLOB_RECURSE cekirdek "${KLASOR}/classes/*.h" "${KLASOR}/classes/*.cpp")
icerenler("${cekirdek}" "library/(servisler|widgets|belgeler|kit)/" " (the core builds on nothing above it)")
if(ihlaller)
  list(JOIN ihlaller "\n  " metin)
  message(FATAL_ERROR "app/library must not include a page header, nor its core a higher layer:\n  ${metin}")
endif()
file(WRITE "${DAMGA}" "ok\n")
