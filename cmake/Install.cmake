# Installing the game like a desktop game: `cmake --install build --prefix DIR` puts the game in
# DIR/bin/kelvora, its data in DIR/share/kelvora (where the game looks for it, relative to
# itself) and the menu entry, icons, AppStream metadata, manual pages and licence where the
# desktop looks for them.
include(GNUInstallDirs)

set(KELVORA_APP_ID org.brannok.kelvora)
set(KELVORA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvora)

install(PROGRAMS $<TARGET_FILE:kelvora> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kelvora)
install(DIRECTORY ${KELVORA_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvora
    FILES_MATCHING PATTERN "*.png" PATTERN "*.wav" PATTERN "*.ttf")
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "*.png")
install(FILES packaging/${KELVORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KELVORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/man/man6/kelvora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/man/de/man6/kelvora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
install(FILES LICENSE README.md DESTINATION ${KELVORA_DOC_DIR})
# The game's font is a copy of DejaVu Sans Bold; its licence travels with it.
if(EXISTS /usr/share/doc/fonts-dejavu-core/copyright)
    install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION ${KELVORA_DOC_DIR}
        RENAME copyright.font)
endif()
