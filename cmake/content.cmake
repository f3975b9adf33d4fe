# The game reads one folder, `content` beside the executable. What is written by hand is linked into it, so an edit
# shows at the next start without a build. The font is copied there, and the sounds are rendered there.
set(ASHROAD_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(installed_content share/ashroad/content)
file(MAKE_DIRECTORY ${ASHROAD_CONTENT_DIR}/clips ${ASHROAD_CONTENT_DIR}/fonts)

foreach(folder animators config models scenes sprites templates text)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${folder} ${ASHROAD_CONTENT_DIR}/${folder} SYMBOLIC)
    install(DIRECTORY content/${folder} DESTINATION ${installed_content})
endforeach()

foreach(font Play-Regular Play-Bold)
    find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/play REQUIRED)
    configure_file(${${font}_FILE} ${ASHROAD_CONTENT_DIR}/fonts/${font}.ttf COPYONLY)
endforeach()

set(instruments ${PROJECT_SOURCE_DIR}/content/sounds/instruments.yaml)
file(GLOB sounds CONFIGURE_DEPENDS content/sounds/effects/*.yaml content/sounds/music/*.yaml)
foreach(sound ${sounds})
    cmake_path(GET sound STEM name)
    set(clip ${ASHROAD_CONTENT_DIR}/clips/${name}.wav)
    add_custom_command(OUTPUT ${clip}
        COMMAND ashroad_sound ${instruments} ${sound} ${clip}
        DEPENDS ashroad_sound ${instruments} ${sound}
        COMMENT "Rendering ${name}.wav")
    list(APPEND clips ${clip})
endforeach()
add_custom_target(ashroad_clips ALL DEPENDS ${clips})

install(DIRECTORY ${ASHROAD_CONTENT_DIR}/clips ${ASHROAD_CONTENT_DIR}/fonts DESTINATION ${installed_content})
