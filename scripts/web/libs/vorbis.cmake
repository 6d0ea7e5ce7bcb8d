# libvorbis and libvorbisfile (decoding only: the game never encodes in the browser), against the
# libogg already in the prefix.
set(names analysis bitrate block codebook envelope floor0 floor1 info lookup lpc lsp mapping0 mdct
    psy registry res0 sharedbook smallft synthesis window)
list(TRANSFORM names PREPEND "${SRC}/lib/")
list(TRANSFORM names APPEND ".c")
add_library(vorbis STATIC ${names})
add_library(vorbisfile STATIC "${SRC}/lib/vorbisfile.c")
foreach(t vorbis vorbisfile)
  target_include_directories(${t} PRIVATE "${SRC}/include" "${SRC}/lib" "${CMAKE_INSTALL_PREFIX}/include")
  target_compile_options(${t} PRIVATE -Wno-unused-but-set-variable -Wno-shift-op-parentheses)
endforeach()
install(TARGETS vorbis vorbisfile ARCHIVE DESTINATION lib)
install(FILES "${SRC}/include/vorbis/codec.h" "${SRC}/include/vorbis/vorbisfile.h"
        "${SRC}/include/vorbis/vorbisenc.h" DESTINATION include/vorbis)
