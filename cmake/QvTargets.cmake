# Helpers that keep every target laid out the same way:
#   <target>/src/<module>/*.cpp      -> static library <prefix><module>
#   <target>/tests/<module>/*.cpp    -> test program test_<prefix><module>, registered with CTest
#   <target>/fuzz/<name>.cpp         -> libFuzzer target (clang + QV_FUZZ) and a replay test of
#                                      <target>/fuzz/corpus/<name>/

# Unity builds: a module library compiles its sources in groups of eight, a test program as one
# unit, so that the sources of a group share one parse of the headers and one copy of each template
# they use; each source as a unit of its own took about four times as long. So no two sources of
# one library or test program define one name, even in an unnamed namespace: what they share lives
# in a header beside them. -DQV_UNITY_BUILD=OFF compiles each source apart, for quicker rebuilds
# while editing one file.
option(QV_UNITY_BUILD "Compile the module libraries and test programs in unity groups" ON)

# qv_pch_warnings(<target>): GCC 12 reports std::string's own inlined copies as out of bounds
# (-Warray-bounds, -Wstringop-overflow, -Wstringop-overread) when libstdc++ comes from a
# precompiled header, in code that has no such warning without one; targets that use a precompiled
# header leave those checks to the sanitizer build, which checks every access when the code runs.
function(qv_pch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

# qv_test_support(<target>): what a test program needs besides its sources: the precompiled header
# all test programs share (cmake/test_pch.hpp: GoogleTest, the standard library and, on Windows,
# the POSIX environment calls the tests use). Test programs therefore keep to the same compile
# options; what differs between them (test data folders) are macros the header never reads.
#
# Test code is never compiled unoptimized: an inline function of a library header that a test also
# uses is linked once, and the test's copy may be the one every caller in the program gets, so test
# code built without optimization would run parts of the libraries unoptimized too. In the optimized
# builds it is compiled at -O1, which costs the tests no measurable time and the build a third less
# than -O2 for units that are half of its work.
function(qv_test_support target)
  if(NOT TARGET qv_test_pch)
    add_library(qv_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
    target_link_libraries(qv_test_pch PRIVATE GTest::gtest)
    target_precompile_headers(qv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/test_pch.hpp)
    qv_pch_warnings(qv_test_pch)
    target_compile_options(qv_test_pch PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
  target_precompile_headers(${target} REUSE_FROM qv_test_pch)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  if(QV_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()
  qv_pch_warnings(${target})
endfunction()

# qv_gtest(<target>): registers a GoogleTest program with CTest. In the normal build one CTest per
# test case. Under Wine one per program, since starting a Windows program there costs far more than
# a test case (the gtest output still names each case, and GTEST_FILTER in the environment leaves
# cases out), except for the programs of the longest cases (QV_WINE_SHARDED), dealt out as in the
# sanitizer build so that no one of them keeps a processor busy alone at the end. In the sanitizer
# build, where each start of an instrumented program costs about a quarter of a second, the
# program's cases are dealt out over a few CTests (GoogleTest's shards, about one per test source,
# at most eight) that each run their share in one process.
set(QV_WINE_SHARDED test_desk_app test_chem_procedures test_chem_probe)
function(qv_gtest target)
  if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT target IN_LIST QV_WINE_SHARDED)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT 1500)
  elseif(QV_SANITIZE OR (WIN32 AND CMAKE_CROSSCOMPILING))
    get_target_property(srcs ${target} SOURCES)
    list(FILTER srcs INCLUDE REGEX "\\.cpp$")
    list(LENGTH srcs shards)
    if(shards GREATER 8)
      set(shards 8)
    endif()
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${target}:${i} COMMAND ${target} --gtest_brief=1)
      set_tests_properties(${target}:${i} PROPERTIES TIMEOUT 1500
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
    endforeach()
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# qv_module(<prefix> <module> [DEPENDS <targets>...])
function(qv_module prefix name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(target ${prefix}${name})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${name}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    if(QV_UNITY_BUILD)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
  set(test_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name})
  file(GLOB_RECURSE test_srcs CONFIGURE_DEPENDS ${test_dir}/*.cpp)
  if(test_srcs)
    add_executable(test_${target} ${test_srcs})
    target_link_libraries(test_${target} PRIVATE ${target} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${target} PRIVATE
      QV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    qv_test_support(test_${target})
    qv_gtest(test_${target})
  endif()
endfunction()

# qv_fuzz_target(<name> <source> LINK <targets>... [DEFINITIONS <defs>...] [INCLUDES <dirs>...])
# With clang and QV_FUZZ a libFuzzer program fuzz_<name>; always a replay test replay_<name> that
# runs every file of corpus/<name>/ (beside the fuzz sources) through the same entry, so inputs that
# once found faults stay tests. The replay entries of one folder share one program,
# replay-<folder above fuzz/>, which takes the entry's name and the corpus folder: one link in place
# of one per target. DEFINITIONS and INCLUDES apply to the target's source in both programs.
function(qv_fuzz_target name source)
  cmake_parse_arguments(ARG "" "" "LINK;DEFINITIONS;INCLUDES" ${ARGN})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  get_filename_component(abs ${source} ABSOLUTE)
  if(QV_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(fuzz_${name} ${abs})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LINK})
    target_compile_definitions(fuzz_${name} PRIVATE ${ARG_DEFINITIONS})
    target_include_directories(fuzz_${name} PRIVATE ${ARG_INCLUDES})
  endif()
  # In the shared program each entry gets a name of its own, registered with the replay main.
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  set(program replay-${folder})
  if(NOT TARGET ${program})
    add_executable(${program} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
    if(QV_UNITY_BUILD)
      set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
  endif()
  string(MAKE_C_IDENTIFIER "qv_replay_entry_${name}" entry)
  set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/replay/${name}.cpp)
  file(WRITE ${wrapper}.tmp "// Generated: the fuzz entry of ${name} under a name of its own, registered with the replay main.
#include <cstddef>
#include <cstdint>
#define LLVMFuzzerTestOneInput ${entry}
#include \"${abs}\"
#undef LLVMFuzzerTestOneInput
int qv_replay_register(const char* name, int (*entry)(const std::uint8_t*, std::size_t));
static const int ${entry}_registered = qv_replay_register(\"${name}\", ${entry});
")
  file(COPY_FILE ${wrapper}.tmp ${wrapper} ONLY_IF_DIFFERENT)
  # A wrapper with properties of its own is compiled apart; the others share unity groups.
  if(ARG_DEFINITIONS OR ARG_INCLUDES)
    set_source_files_properties(${wrapper} PROPERTIES
      COMPILE_DEFINITIONS "${ARG_DEFINITIONS}" INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  target_sources(${program} PRIVATE ${wrapper})
  target_link_libraries(${program} PRIVATE ${ARG_LINK})
  add_test(NAME replay_${name} COMMAND ${program} ${name} ${corpus})
endfunction()

# qv_embed(<target> TABLE <function> FILES <files>...)
# Compiles each file into the program as bytes (assembler .incbin, so large fonts cost no compile
# time) and defines `std::span<const qv::data::EmbeddedFile> <function>()` listing them by file name.
function(qv_embed target)
  cmake_parse_arguments(ARG "" "TABLE" "FILES" ${ARGN})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/embed_${target})
  file(MAKE_DIRECTORY ${gen_dir})
  set(sources "")
  set(decls "")
  set(rows "")
  set(i 0)
  # Read-only data, and on ELF the note that the stack need not be executable; Windows' object
  # format names its read-only section differently and has no such note.
  if(WIN32)
    set(rodata ".section .rdata,\"dr\"")
    set(stack_note "")
  else()
    set(rodata ".section .rodata")
    set(stack_note "    .section .note.GNU-stack,\"\",@progbits\n")
  endif()
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    set(sym qv_embed_${target}_${i})
    string(MAKE_C_IDENTIFIER ${sym} sym)
    set(asm ${gen_dir}/${sym}.S)
    file(WRITE ${asm}.tmp
"    ${rodata}
    .balign 16
    .global ${sym}_begin
${sym}_begin:
    .incbin \"${abs}\"
    .global ${sym}_end
${sym}_end:
    .byte 0
${stack_note}")
    file(COPY_FILE ${asm}.tmp ${asm} ONLY_IF_DIFFERENT)
    set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${abs} LANGUAGE ASM)
    list(APPEND sources ${asm})
    string(APPEND decls "extern \"C\" const char ${sym}_begin[];\nextern \"C\" const char ${sym}_end[];\n")
    string(APPEND rows "    {\"${name}\", std::string_view(${sym}_begin, static_cast<std::size_t>(${sym}_end - ${sym}_begin))},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  set(table ${gen_dir}/${target}_table.cpp)
  file(WRITE ${table}.tmp
"// Generated: the embedded files of ${target}.
#include \"embedded.hpp\"
${decls}
namespace qv::data {
std::span<const EmbeddedFile> ${ARG_TABLE}() {
  static const EmbeddedFile files[] = {
${rows}    {\"\", std::string_view()},
  };
  return std::span<const EmbeddedFile>(files, sizeof(files) / sizeof(files[0]) - 1);
}
}  // namespace qv::data
")
  file(COPY_FILE ${table}.tmp ${table} ONLY_IF_DIFFERENT)
  add_library(${target} STATIC ${sources} ${table})
  target_link_libraries(${target} PUBLIC qv_data_index)
endfunction()
