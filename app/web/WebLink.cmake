# The browser's roomie: roomie.js, roomie.wasm and roomie.data, the packed files the game reads:
# the assets folder and the generated sounds and textures of the native build named by
# ROOMIE_HOST_GENERATED_ASSETS (the cut-down DejaVu faces among them). The page around them
# (app/web/index.html and page.js), the service worker and the manifest are put together by
# scripts/web/package.py.
add_executable(roomie ${CMAKE_CURRENT_SOURCE_DIR}/web/WebMain.cpp)
target_link_libraries(roomie PRIVATE roomie_app)
set_target_properties(roomie PROPERTIES SUFFIX ".js")
target_link_options(roomie PRIVATE
  "SHELL:--preload-file ${ROOMIE_SOURCE_ASSETS_HOST}@${ROOMIE_SOURCE_ASSETS}"
  "SHELL:--exclude-file *.py"
  "SHELL:--preload-file ${ROOMIE_HOST_GENERATED_ASSETS}@${ROOMIE_GENERATED_ASSETS}"
  # Only what the game loads: not the scripts that generate the scenes, not the demo scenes.
  "SHELL:--exclude-file *Demo.json"
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  -sEXIT_RUNTIME=0)
# The packed files are read at link time: a changed asset must relink.
file(GLOB_RECURSE _packed CONFIGURE_DEPENDS ${ROOMIE_SOURCE_ASSETS_HOST}/* ${ROOMIE_HOST_GENERATED_ASSETS}/*)
set_property(TARGET roomie APPEND PROPERTY LINK_DEPENDS ${_packed})
