# SQLite from its amalgamation (SRC holds sqlite3.c and sqlite3.h). The page has one thread and
# no shared memory between files, so threads and the write-ahead log are left out: asking for
# WAL then keeps the rollback journal, which is as safe for a single connection.
add_library(sqlite3 STATIC "${SRC}/sqlite3.c")
target_compile_definitions(sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL=1
                           SQLITE_OMIT_LOAD_EXTENSION=1 SQLITE_DQS=0)
install(TARGETS sqlite3 ARCHIVE DESTINATION lib)
install(FILES "${SRC}/sqlite3.h" "${SRC}/sqlite3ext.h" DESTINATION include)
