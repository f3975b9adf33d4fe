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

install(DIRECTORY ${ASHROAD_CONTENT_DIR}/clips ${ASHROAD_CONTENT_DIR}/fonts DESTINATION ${installed_content})
