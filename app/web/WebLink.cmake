# The browser's roomie: roomie.html (from shell.html), roomie.js, roomie.wasm and roomie.data, the
# packed files the game reads: the assets folder, the generated sounds and textures of the native
# build named by ROOMIE_HOST_GENERATED_ASSETS (the cut-down DejaVu faces among them).
add_executable(roomie ${CMAKE_CURRENT_SOURCE_DIR}/web/WebMain.cpp)
target_link_libraries(roomie PRIVATE roomie_app)
set_target_properties(roomie PROPERTIES SUFFIX ".html")
set(_shell ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
target_link_options(roomie PRIVATE
  "SHELL:--shell-file ${_shell}"
  "SHELL:--preload-file ${ROOMIE_SOURCE_ASSETS_HOST}@${ROOMIE_SOURCE_ASSETS}"
  "SHELL:--exclude-file *.py"
  "SHELL:--preload-file ${ROOMIE_HOST_GENERATED_ASSETS}@${ROOMIE_GENERATED_ASSETS}"
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  -sEXIT_RUNTIME=0)
# The packed files are read at link time: a changed asset must relink.
file(GLOB_RECURSE _packed CONFIGURE_DEPENDS ${ROOMIE_SOURCE_ASSETS_HOST}/* ${ROOMIE_HOST_GENERATED_ASSETS}/*)
set_property(TARGET roomie APPEND PROPERTY LINK_DEPENDS ${_shell} ${_packed})
