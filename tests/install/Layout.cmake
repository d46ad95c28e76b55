# What an installed game holds under its prefix; shared by the install test and the package check.
function(kelvora_check_layout prefix)
    set(files bin/kelvora share/kelvora/kelvora.ttf share/kelvora/splash.png share/kelvora/boat.png
        share/kelvora/figures.png share/kelvora/icon.png share/kelvora/engine_idle.wav
        share/applications/org.brannok.kelvora.desktop share/metainfo/org.brannok.kelvora.metainfo.xml
        share/man/man6/kelvora.6 share/man/de/man6/kelvora.6 share/doc/kelvora/LICENSE)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND files share/icons/hicolor/${size}x${size}/apps/kelvora.png)
    endforeach()
    foreach(file ${files})
        if(NOT EXISTS ${prefix}/${file})
            message(FATAL_ERROR "not installed: ${prefix}/${file}")
        endif()
    endforeach()
    file(GLOB stray ${prefix}/share/kelvora/.* ${prefix}/share/kelvora/*.stamp)
    list(FILTER stray EXCLUDE REGEX "/\\.\\.?$")
    if(stray)
        message(FATAL_ERROR "build leftovers installed: ${stray}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    kelvora_check_layout(${PREFIX}) # cmake -DPREFIX=dir -P Layout.cmake
    message(STATUS "layout of ${PREFIX}: complete")
endif()
