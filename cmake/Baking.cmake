# Turns the text sources under content/ into the files that the game reads. They go to baked/ in the build
# folder, under the same relative paths.
set(BAKED_DIR ${PROJECT_BINARY_DIR}/baked)
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
    add_custom_command(
        OUTPUT ${BAKED_DIR}/${picture}
        COMMAND ${RSVG_CONVERT} --output ${BAKED_DIR}/${picture} ${CONTENT_DIR}/${drawing}
        COMMAND tovrask-bake-picture ${BAKED_DIR}/${picture}
        DEPENDS tovrask-bake-picture ${CONTENT_DIR}/${drawing}
        COMMENT "Baking ${picture}")
    list(APPEND baked_files ${BAKED_DIR}/${picture})
endforeach()

# A video is made by FFmpeg from the two filter graphs of its ".lavfi" file, pictures and sound. Without the
# program the game has no videos, and its cutscenes end as they start.
find_program(FFMPEG ffmpeg)
file(GLOB_RECURSE films CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*.lavfi)
foreach(film IN LISTS films)
    if(NOT FFMPEG)
        break()
    endif()
    cmake_path(REPLACE_EXTENSION film LAST_ONLY mp4 OUTPUT_VARIABLE video)
    file(STRINGS ${CONTENT_DIR}/${film} graphs)
    list(GET graphs 0 pictures)
    list(GET graphs 1 sound)
    cmake_path(GET video PARENT_PATH folder)
    add_custom_command(
        OUTPUT ${BAKED_DIR}/${video}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BAKED_DIR}/${folder}
        COMMAND ${FFMPEG} -nostdin -v error -y -threads 2 -f lavfi -i ${pictures} -f lavfi -i ${sound}
            -c:v libx264 -preset veryfast -crf 30 -c:a aac -b:a 64k -shortest -movflags faststart
            ${BAKED_DIR}/${video}
        DEPENDS ${CONTENT_DIR}/${film}
        COMMENT "Baking ${video}"
        VERBATIM)
    list(APPEND baked_files ${BAKED_DIR}/${video})
endforeach()

add_subdirectory(${PROJECT_SOURCE_DIR}/bake)
find_file(TOVRASK_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(user_cache $ENV{XDG_CACHE_HOME})
if(NOT user_cache)
    set(user_cache $ENV{HOME}/.cache)
endif()
set(TOVRASK_BAKE_CACHE ${user_cache}/tovrask-bake CACHE PATH "Where all builds keep the sound that they baked")

# Each version of the code that makes sound has a folder of its own in the cache.
file(GLOB sound_sources CONFIGURE_DEPENDS bake/Main.cpp bake/score/* bake/sound/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_sources})
foreach(source IN LISTS sound_sources)
    file(MD5 ${source} source_hash)
    string(MD5 sound_version "${sound_version}${source_hash}")
endforeach()

file(GLOB_RECURSE kits CONFIGURE_DEPENDS ${CONTENT_DIR}/*.kit)
file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*.score)
foreach(score IN LISTS scores)
    if(score MATCHES "^(songs/.+)/song\\.score$")
        set(kind song)
        set(target ${BAKED_DIR}/${CMAKE_MATCH_1})
        set(outputs ${target}/song.ogg ${target}/preview.ogg ${target}/signals.mid ${target}/chart.xml)
    else()
        set(kind sound)
        set(format ogg)
        if(score MATCHES "^audio/sounds/")
            set(format wav)
        endif()
        string(REGEX REPLACE "score$" ${format} target ${BAKED_DIR}/${score})
        set(outputs ${target})
    endif()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND tovrask-bake ${kind} ${CONTENT_DIR}/${score} ${target} ${TOVRASK_SOUND_FONT}
            ${TOVRASK_BAKE_CACHE}/${sound_version}
        DEPENDS tovrask-bake ${CONTENT_DIR}/${score} ${kits}
        COMMENT "Baking ${score}"
        VERBATIM)
    list(APPEND baked_files ${outputs})
endforeach()

add_custom_target(baked-content ALL DEPENDS ${baked_files})
add_dependencies(tovrask baked-content)
