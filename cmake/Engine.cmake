# The database engine, SQLCipher on SQLite, compiled from the one C file that scripts/setup fetches and
# checks. Only what the program uses is built in: no extension loading, R-Tree, full-text search or
# sessions.
set(ENGINE_SOURCE ${PROJECT_SOURCE_DIR}/third_party/sqlcipher)
if(NOT EXISTS ${ENGINE_SOURCE}/sqlite3.c)
    message(FATAL_ERROR "The database engine's source is not in ${ENGINE_SOURCE}: run scripts/setup")
endif()
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)

add_library(sqlcipher STATIC ${ENGINE_SOURCE}/sqlite3.c)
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
