# Writes the header OUTPUT, which holds a hash of the files in the list SOURCES.
foreach(source IN LISTS SOURCES)
  file(SHA256 ${source} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 version "${hashes}")
file(WRITE ${OUTPUT} "#define GB_BAKER_VERSION \"${version}\"\n")
