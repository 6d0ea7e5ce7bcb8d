# The three Bullet libraries the engine links (Bullet's own build also makes the soft bodies,
# inverse dynamics and Bullet 3, which the game never uses). Single precision, as Debian's.
foreach(part LinearMath BulletCollision BulletDynamics)
  file(GLOB_RECURSE sources "${SRC}/src/${part}/*.cpp")
  add_library(${part} STATIC ${sources})
  target_include_directories(${part} PRIVATE "${SRC}/src")
  target_compile_options(${part} PRIVATE -Wno-unused-but-set-variable)
  install(TARGETS ${part} ARCHIVE DESTINATION lib)
  install(DIRECTORY "${SRC}/src/${part}" DESTINATION include/bullet FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES "${SRC}/src/btBulletCollisionCommon.h" "${SRC}/src/btBulletDynamicsCommon.h"
        DESTINATION include/bullet)
