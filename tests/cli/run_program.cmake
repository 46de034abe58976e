# Runs the built program the way a user does and passes only when it exits with status 0, writes nothing
# to its error stream and its output holds every expected text. A crash after the first lines fails too.
#   -DPROGRAM=<path> -DARGS=<arguments, separated by |> -DEXPECT=<texts, separated by |>
string(REPLACE "|" ";" arguments "${ARGS}")
string(REPLACE "|" ";" expected "${EXPECT}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with ${status}\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote to its error stream:\n${err}")
endif()
foreach(text IN LISTS expected)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} ${ARGS}: no \"${text}\" in its output:\n${out}")
  endif()
endforeach()
