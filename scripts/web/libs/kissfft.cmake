# KissFFT in float, under the names of Debian's kissfft-float (headers in include/kissfft).
add_library(kissfft-float STATIC "${SRC}/kiss_fft.c" "${SRC}/kiss_fftr.c" "${SRC}/kiss_fftnd.c"
            "${SRC}/kiss_fftndr.c")
target_compile_definitions(kissfft-float PUBLIC kiss_fft_scalar=float)
target_include_directories(kissfft-float PRIVATE "${SRC}")
install(TARGETS kissfft-float ARCHIVE DESTINATION lib)
install(FILES "${SRC}/kiss_fft.h" "${SRC}/kiss_fftr.h" "${SRC}/kiss_fftnd.h" "${SRC}/kiss_fftndr.h"
        "${SRC}/kiss_fft_log.h" "${SRC}/_kiss_fft_guts.h" DESTINATION include/kissfft)
