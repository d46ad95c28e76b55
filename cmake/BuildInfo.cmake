# Writes the game's version and build time into a source file (cmake -P).
# In: SOURCE_DIR, OUTPUT, PROJECT_VERSION, DEBUG_BUILD (ON/OFF).
# The version is the git description of the source tree ("0.1.0-12-g1a2b3c4", "-dirty" for
# uncommitted changes); without a tag it is the project version, the commit count and the commit;
# without git the project version alone. The build time honours SOURCE_DATE_EPOCH, so a package
# built twice from the same tree stamps the same time.
find_package(Git QUIET)
set(version "${PROJECT_VERSION}")
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --long --dirty
        WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE described OUTPUT_VARIABLE description
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(described EQUAL 0 AND description)
        string(REGEX REPLACE "^v" "" version "${description}")
    else()
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
            WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE counted OUTPUT_VARIABLE count
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=7 HEAD
            WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE parsed OUTPUT_VARIABLE commit
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(counted EQUAL 0 AND parsed EQUAL 0)
            set(version "${PROJECT_VERSION}-${count}-g${commit}")
            execute_process(COMMAND ${GIT_EXECUTABLE} diff-index --quiet HEAD --
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE clean ERROR_QUIET)
            if(NOT clean EQUAL 0)
                string(APPEND version "-dirty")
            endif()
        endif()
    endif()
endif()
set(text "KELVORA ${version}")
if(DEBUG_BUILD)
    string(APPEND text " [DEBUG]")
endif()
string(TIMESTAMP stamp "%Y%m%d%H%M%S" UTC)
file(WRITE ${OUTPUT}.tmp
    "// Written by the build (cmake/BuildInfo.cmake).\n"
    "#include \"BuildInfo.hpp\"\n\n"
    "const char* const BUILD_VERSION_TEXT = \"${text}\";\n"
    "const char* const BUILD_TIME_STAMP = \"${stamp}\";\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
