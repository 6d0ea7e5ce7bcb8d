# SDL2 for the browser: the emscripten video, audio, joystick, filesystem, locale, URL and power
# back ends, the generic (thread-less) threads and the dummy haptic and sensor drivers. Its own
# SDL_config.h picks SDL_config_emscripten.h.
set(dirs . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten libm loadso/dlopen
    locale locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2
    render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
    video/emscripten video/yuv2rgb)
set(sources)
foreach(d IN LISTS dirs)
  file(GLOB found "${SRC}/src/${d}/*.c")
  list(APPEND sources ${found})
endforeach()
add_library(SDL2 STATIC ${sources})
target_include_directories(SDL2 PRIVATE "${SRC}/include" "${SRC}/src")
target_compile_options(SDL2 PRIVATE -Wno-deprecated-declarations)
install(TARGETS SDL2 ARCHIVE DESTINATION lib)
file(GLOB headers "${SRC}/include/*.h")
install(FILES ${headers} DESTINATION include/SDL2)
