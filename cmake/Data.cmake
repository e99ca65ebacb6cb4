# The data folder, which lies beside bin/ in the build as it does once installed. The target `data` fills it.

set(MT_DATA_DIR ${PROJECT_BINARY_DIR}/share/morvena-trusa)
add_custom_target(data ALL)

find_path(MT_FONT_DIR DejaVuSans.ttf REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu dejavu dejavu-sans-fonts TTF)
find_file(MT_FONT_LICENCE NAMES copyright LICENSE REQUIRED NO_DEFAULT_PATH
    PATHS /usr/share/doc/fonts-dejavu-core /usr/share/licenses/ttf-dejavu /usr/share/licenses/dejavu-sans-fonts)
configure_file(${MT_FONT_DIR}/DejaVuSans.ttf ${MT_DATA_DIR}/Fonts/DejaVuSans.ttf COPYONLY)
configure_file(${MT_FONT_DIR}/DejaVuSans-Bold.ttf ${MT_DATA_DIR}/Fonts/DejaVuSans-Bold.ttf COPYONLY)
configure_file(${MT_FONT_LICENCE} ${MT_DATA_DIR}/Fonts/LICENSE.txt COPYONLY)

install(DIRECTORY ${MT_DATA_DIR} DESTINATION share)
