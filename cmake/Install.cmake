# `cmake --install` puts the game, with its content, in a folder of its own under lib/, and links the program
# into bin/; the game finds its content beside the program's real file, from whatever folder it is started.
include(GNUInstallDirs)
set(game_folder ${CMAKE_INSTALL_LIBDIR}/tovrask)

install(TARGETS tovrask tovrask-charts DESTINATION ${game_folder})
# The sources that are baked stay behind; what the game reads as it stands goes along.
install(DIRECTORY ${CONTENT_DIR}/ DESTINATION ${game_folder}/content
    PATTERN "*.svg" EXCLUDE PATTERN "*.score" EXCLUDE PATTERN "*.kit" EXCLUDE PATTERN "*.lavfi" EXCLUDE)
install(DIRECTORY ${BAKED_DIR}/ DESTINATION ${game_folder}/baked PATTERN fonts EXCLUDE)
# The build links the fonts from the system; the installed game carries copies, with their licences.
foreach(font IN ITEMS Play-Regular.ttf Play-Bold.ttf DejaVuSans.ttf DejaVuSans-Bold.ttf
                      NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc)
    file(REAL_PATH ${FONT_${font}} font_file)
    install(FILES ${font_file} DESTINATION ${game_folder}/baked/fonts RENAME ${font})
endforeach()

# The scripts with which one makes a chart of one's own song, beside the program that checks it.
install(FILES ${PROJECT_SOURCE_DIR}/docs/content/tempo.awk ${PROJECT_SOURCE_DIR}/docs/content/chart.awk
    DESTINATION ${game_folder}/tools)

foreach(name IN ITEMS tovrask tovrask-charts)
    install(CODE "
        set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK ../${game_folder}/${name} \"\${program}\" SYMBOLIC)
        message(STATUS \"Installing: \${program}\")")
endforeach()

# The desktop entry names the program by the prefix that it is installed under.
install(CODE "
    set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/tovrask.desktop.in ${PROJECT_BINARY_DIR}/tovrask.desktop @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/tovrask.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BAKED_DIR}/app/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME tovrask.png)

# The licences of the fonts, and of the sound font that the music is played with when it is baked.
foreach(package IN ITEMS fonts-play fonts-dejavu-core fonts-noto-cjk fluid-soundfont-gm)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tovrask/licences
        RENAME ${package}.txt)
endforeach()
