# Installs the built game into a scratch prefix and runs it from there as a player would: the
# version, a short headless run from another working folder, and a copy of the executable that
# has no data anywhere. In: BUILD_DIR, SCRATCH.
include(${CMAKE_CURRENT_LIST_DIR}/Layout.cmake)

set(prefix ${SCRATCH}/prefix)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/elsewhere ${SCRATCH}/lonely/bin)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()
kelvora_check_layout(${prefix})

# The installed game names the same version as the built one.
execute_process(COMMAND ${prefix}/bin/kelvora --version RESULT_VARIABLE rc OUTPUT_VARIABLE installed)
execute_process(COMMAND ${BUILD_DIR}/kelvora.bin --version OUTPUT_VARIABLE built)
if(NOT rc EQUAL 0 OR NOT installed MATCHES "^KELVORA [^ ,]+( \\[DEBUG\\])?, build [0-9]+\n$"
   OR NOT installed STREQUAL built)
    message(FATAL_ERROR "installed --version: exit ${rc}, \"${installed}\" (built: \"${built}\")")
endif()

set(game_env ${CMAKE_COMMAND} -E env --unset=KELVORA_DATA SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
execute_process(COMMAND ${game_env} timeout --preserve-status -s TERM 3 ${prefix}/bin/kelvora --nosave --nosplash
    WORKING_DIRECTORY ${SCRATCH}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCH "[^\n]* info: data: [^\n]*" dataLine "${out}")
message(STATUS "${dataLine}")
if(NOT rc EQUAL 0 OR NOT dataLine MATCHES " info: data: ${prefix}/share/kelvora$" OR out MATCHES " error: ")
    message(FATAL_ERROR "run from the prefix: exit ${rc}\n${out}")
endif()

file(COPY ${prefix}/bin/kelvora DESTINATION ${SCRATCH}/lonely/bin)
execute_process(COMMAND ${game_env} ${SCRATCH}/lonely/bin/kelvora --nosave --nosplash
    WORKING_DIRECTORY ${SCRATCH}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 3 OR NOT out MATCHES
   "error: no game data found; folders tried: ${SCRATCH}/lonely/bin/data, ${SCRATCH}/lonely/share/kelvora\n")
    message(FATAL_ERROR "a game without data: exit ${rc}\n${out}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
