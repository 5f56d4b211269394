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
        DEPENDS ${CONTENT_DIR}/${drawing}
        COMMENT "Baking ${picture}")
    list(APPEND baked_files ${BAKED_DIR}/${picture})
endforeach()

add_custom_target(baked-content ALL DEPENDS ${baked_files})
add_dependencies(tovrask baked-content)
