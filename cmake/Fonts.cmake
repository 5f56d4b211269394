# Links the system's font files into baked/fonts/, where the game finds them like any other content.
file(MAKE_DIRECTORY ${BAKED_DIR}/fonts)
foreach(font IN ITEMS Play-Regular.ttf Play-Bold.ttf DejaVuSans.ttf DejaVuSans-Bold.ttf
                      NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc)
    find_file(FONT_${font} ${font} REQUIRED
        PATH_SUFFIXES share/fonts/truetype/play share/fonts/truetype/dejavu share/fonts/opentype/noto)
    file(CREATE_LINK ${FONT_${font}} ${BAKED_DIR}/fonts/${font} SYMBOLIC)
endforeach()
