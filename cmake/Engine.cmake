# The database engine, SQLCipher on SQLite, compiled from the one C file that scripts/setup fetches and
# checks. Only what the program uses is built in: no extension loading, R-Tree, full-text search or
# sessions.
set(ENGINE_SOURCE ${PROJECT_SOURCE_DIR}/third_party/sqlcipher)
if(NOT EXISTS ${ENGINE_SOURCE}/sqlite3.c)
    message(FATAL_ERROR "The database engine's source is not in ${ENGINE_SOURCE}: run scripts/setup")
endif()
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)

# The engine asks its progress handler only at the bottom of a loop, so a statement that runs once, or one
# turn of a loop, could call functions on long texts for minutes unasked; a report template's time limit
# would not hold. It asks before any instruction once the handler's count of them has passed instead, as the
# handler is documented to be asked.
set(ENGINE_STEP "    assert( pOp>=aOp && pOp<&aOp[p->nOp]);\n    nVmStep++;\n")
set(ENGINE_STEP_ASKING "${ENGINE_STEP}\
    if( nVmStep>=nProgressLimit && db->xProgress!=0 ){\n\
      nProgressLimit += db->nProgressOps;\n\
      if( db->xProgress(db->pProgressArg) ){\n\
        nProgressLimit = LARGEST_UINT64;\n\
        rc = SQLITE_INTERRUPT;\n\
        goto abort_due_to_error;\n\
      }\n\
    }\n")
# A function that the program defines in place of one of the engine's own, and then takes off, would still be
# found in its place, as one that no longer exists. The engine's own is found again instead, so that a
# connection on which a report bounded the comparing calls for a while has them back as they were, with their
# speed and their use of an index for LIKE. The source is otherwise as fetched; its text is checked, not
# assumed.
set(ENGINE_LOOKUP "  p = (FuncDef*)sqlite3HashFind(&db->aFunc, zName);\n  while( p ){\n\
    int score = matchQuality(p, nArg, enc);\n")
set(ENGINE_LOOKUP_PAST_TAKEN_OFF "  p = (FuncDef*)sqlite3HashFind(&db->aFunc, zName);\n  while( p ){\n\
    int score = (p->xSFunc==0 && !createFlag) ? 0 : matchQuality(p, nArg, enc);\n")
file(READ ${ENGINE_SOURCE}/sqlite3.c ENGINE_TEXT)
foreach(part STEP LOOKUP)
    string(FIND "${ENGINE_TEXT}" "${ENGINE_${part}}" ENGINE_PART_AT)
    if(ENGINE_PART_AT EQUAL -1)
        string(TOLOWER ${part} what)
        message(FATAL_ERROR "The database engine's ${what} is not where it was: see cmake/Engine.cmake")
    endif()
endforeach()
string(REPLACE "${ENGINE_STEP}" "${ENGINE_STEP_ASKING}" ENGINE_TEXT "${ENGINE_TEXT}")
string(REPLACE "${ENGINE_LOOKUP}" "${ENGINE_LOOKUP_PAST_TAKEN_OFF}" ENGINE_TEXT "${ENGINE_TEXT}")
file(WRITE ${CMAKE_BINARY_DIR}/engine/sqlite3.c.new "${ENGINE_TEXT}")
file(COPY_FILE ${CMAKE_BINARY_DIR}/engine/sqlite3.c.new ${CMAKE_BINARY_DIR}/engine/sqlite3.c ONLY_IF_DIFFERENT)
file(REMOVE ${CMAKE_BINARY_DIR}/engine/sqlite3.c.new)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ENGINE_SOURCE}/sqlite3.c)

add_library(sqlcipher STATIC ${CMAKE_BINARY_DIR}/engine/sqlite3.c)
target_include_directories(sqlcipher SYSTEM PUBLIC ${ENGINE_SOURCE})
target_compile_definitions(sqlcipher PRIVATE
    SQLITE_HAS_CODEC
    _GNU_SOURCE
    SQLCIPHER_CRYPTO_OPENSSL
    SQLITE_EXTRA_INIT=sqlcipher_extra_init
    SQLITE_EXTRA_SHUTDOWN=sqlcipher_extra_shutdown
    # Temporary tables and indexes stay in memory, since a temporary file would not be encrypted.
    SQLITE_TEMP_STORE=2
    SQLITE_OMIT_LOAD_EXTENSION
    # Deleted rows are overwritten, as the engine before did it.
    SQLITE_SECURE_DELETE)
target_compile_options(sqlcipher PRIVATE -include stdint.h -w)
set_target_properties(sqlcipher PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_link_libraries(sqlcipher PRIVATE OpenSSL::Crypto Threads::Threads ${CMAKE_DL_LIBS} m)
