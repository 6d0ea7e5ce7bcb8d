# stb: Debian's headers, with the implementations Debian's libstb carries for the headers the
# engine uses compiled once here (stb.c).
set(STB_HEADERS "/usr/include/stb" CACHE PATH "Folder of the stb headers")
add_library(stb STATIC "${CMAKE_CURRENT_SOURCE_DIR}/stb.c")
target_include_directories(stb PRIVATE "${STB_HEADERS}")
install(TARGETS stb ARCHIVE DESTINATION lib)
install(DIRECTORY "${STB_HEADERS}/" DESTINATION include/stb FILES_MATCHING PATTERN "*.h")
