# Feeds qv-probe a file of awkward lines and checks that every line gets its reply. RUN, when set,
# is the command the probe runs under (Wine for the Windows build).
execute_process(
  COMMAND ${RUN} ${PROBE}
  INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/stdin_input.bin
  OUTPUT_VARIABLE out
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qv-probe exited with ${rc}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(FILTER lines EXCLUDE REGEX "^$")
list(LENGTH lines count)
if(NOT count EQUAL 6)
  message(FATAL_ERROR "expected 6 replies, got ${count}:\n${out}")
endif()
list(GET lines 0 first)
if(NOT first STREQUAL [[{"error":{"kind":"Other","message":"unknown op 'nope'"}}]])
  message(FATAL_ERROR "unexpected reply to an unknown op: ${first}")
endif()
list(GET lines 3 echo)
if(NOT echo STREQUAL [[{"value":[1,2.50,"é",-0,1e400]}]])
  message(FATAL_ERROR "echo did not keep the literals: ${echo}")
endif()
message(STATUS "qv-probe answered every line")
