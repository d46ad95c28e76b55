# The version stamp outside git and with SOURCE_DATE_EPOCH: the project version alone, the time
# from the variable, [DEBUG] only for a debug build. In: SCRIPT, SCRATCH.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/tree)
foreach(debug OFF ON)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1765766400 GIT_CEILING_DIRECTORIES=${SCRATCH}
        ${CMAKE_COMMAND} -DSOURCE_DIR=${SCRATCH}/tree -DOUTPUT=${SCRATCH}/BuildInfo.cpp -DPROJECT_VERSION=4.5.6
        -DDEBUG_BUILD=${debug} -P ${SCRIPT} RESULT_VARIABLE rc)
    file(READ ${SCRATCH}/BuildInfo.cpp text)
    if(debug)
        set(want "KELVORA 4.5.6 [DEBUG]")
    else()
        set(want "KELVORA 4.5.6")
    endif()
    string(FIND "${text}" "BUILD_VERSION_TEXT = \"${want}\";" versionAt)
    string(FIND "${text}" "BUILD_TIME_STAMP = \"20251215024000\";" stampAt)
    if(NOT rc EQUAL 0 OR versionAt EQUAL -1 OR stampAt EQUAL -1)
        message(FATAL_ERROR "debug ${debug}: exit ${rc}\n${text}")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
