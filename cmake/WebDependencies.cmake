# The libraries of the web build, under the names the native build gets from find_package and
# pkg_check_modules. They come from a prefix built by scripts/web/build-deps.sh
# (ROOMIE_WEB_DEPS, default <build folder>/deps); OpenGL ES and OpenAL come with emscripten itself.
set(ROOMIE_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH "Prefix of the web build's libraries")
if(NOT EXISTS "${ROOMIE_WEB_DEPS}/READY")
  message(FATAL_ERROR "No finished library prefix in ${ROOMIE_WEB_DEPS}: run scripts/web/build-deps.sh "
                      "${ROOMIE_WEB_DEPS} (scripts/web/build.sh does it) or set ROOMIE_WEB_DEPS")
endif()
set(_web_inc "${ROOMIE_WEB_DEPS}/include")
set(_web_lib "${ROOMIE_WEB_DEPS}/lib")

# roomie_web_library(TARGET INCLUDE_DIRS... LIBS names...) : an imported interface target over
# static archives of the prefix, listed in link order.
function(roomie_web_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE_DIRS;LIBS;DEFINES;LINK_OPTIONS")
  if(TARGET ${target})
    return()
  endif()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(name IN LISTS arg_LIBS)
    set(file "${_web_lib}/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: rebuild the prefix with scripts/web/build-deps.sh")
    endif()
    list(APPEND libs "${file}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_LINK_OPTIONS "${arg_LINK_OPTIONS}")
endfunction()

roomie_web_library(SDL2::SDL2 INCLUDE_DIRS "${_web_inc}" "${_web_inc}/SDL2" LIBS SDL2)
roomie_web_library(box2d::box2d INCLUDE_DIRS "${_web_inc}" LIBS box2d)
roomie_web_library(SQLite::SQLite3 INCLUDE_DIRS "${_web_inc}" LIBS sqlite3)
roomie_web_library(glm::glm INCLUDE_DIRS "${_web_inc}")
roomie_web_library(nlohmann_json::nlohmann_json INCLUDE_DIRS "${_web_inc}")
roomie_web_library(PkgConfig::KISSFFT INCLUDE_DIRS "${_web_inc}/kissfft" LIBS kissfft-float
                   DEFINES kiss_fft_scalar=float)
roomie_web_library(PkgConfig::STB INCLUDE_DIRS "${_web_inc}/stb" LIBS stb)
roomie_web_library(PkgConfig::VORBISFILE INCLUDE_DIRS "${_web_inc}" LIBS vorbisfile vorbis ogg)
# WebGL 2 is OpenGL ES 3.0; the browser's Web Audio behind emscripten's OpenAL.
roomie_web_library(PkgConfig::GLES
                   LINK_OPTIONS -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)
roomie_web_library(PkgConfig::OPENAL LINK_OPTIONS -lopenal)
# The page runs on one thread: threads need cross-origin isolation headers, and without -pthread
# starting a std::thread fails at run time.
roomie_web_library(Threads::Threads)

# FindBullet's variables, in link order.
set(BULLET_FOUND TRUE)
set(BULLET_INCLUDE_DIRS "${_web_inc}/bullet")
set(BULLET_LIBRARIES)
foreach(name BulletDynamics BulletCollision LinearMath)
  list(APPEND BULLET_LIBRARIES "${_web_lib}/lib${name}.a")
endforeach()
set(SDL2_FOUND TRUE)
set(box2d_FOUND TRUE)
set(SQLite3_FOUND TRUE)
set(glm_FOUND TRUE)
set(nlohmann_json_FOUND TRUE)
set(GLES_FOUND TRUE)
set(OPENAL_FOUND TRUE)
set(KISSFFT_FOUND TRUE)
set(STB_FOUND TRUE)
set(VORBISFILE_FOUND TRUE)
set(Threads_FOUND TRUE)

