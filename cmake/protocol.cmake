# Compiles the realtime schema. Code includes the result as "realtime/net/realtime.pb.h".

find_program(PROTOC protoc REQUIRED)
pkg_check_modules(PROTOBUF REQUIRED IMPORTED_TARGET protobuf-lite)

set(generated ${PROJECT_BINARY_DIR}/generated)
set(schema ${PROJECT_SOURCE_DIR}/src/realtime/net/realtime.proto)
set(compiled_schema ${generated}/realtime/net/realtime.pb)
file(MAKE_DIRECTORY ${generated})
add_custom_command(
    OUTPUT ${compiled_schema}.cc ${compiled_schema}.h
    COMMAND ${PROTOC} --proto_path=${PROJECT_SOURCE_DIR}/src --cpp_out=${generated} ${schema}
    DEPENDS ${schema}
    COMMENT "Compiling the realtime schema")

# Generated code is not held to our warnings, and is too cold to be worth optimising.
add_library(tumbo_protocol STATIC ${compiled_schema}.cc ${compiled_schema}.h)
target_include_directories(tumbo_protocol SYSTEM PUBLIC ${generated})
# From its archive where it is installed, as the store's library is (cmake/libraries.cmake).
tumbo_archives_of(PROTOBUF protobuf-lite)
if(PROTOBUF_ARCHIVES)
    target_include_directories(tumbo_protocol SYSTEM PUBLIC ${PROTOBUF_INCLUDE_DIRS})
    target_compile_options(tumbo_protocol PUBLIC ${PROTOBUF_CFLAGS_OTHER})
    target_link_libraries(tumbo_protocol PUBLIC ${PROTOBUF_ARCHIVES} Threads::Threads)
else()
    target_link_libraries(tumbo_protocol PUBLIC PkgConfig::PROTOBUF)
endif()
