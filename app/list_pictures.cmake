# The shipped pictures as PNG at the size the lists and slots draw them, drawn from the SVGs by
# tools/render_pictures.cpp at build time and compiled in under ":/pictures/<size>/"; PictureProvider
# serves them.
set(TEMSET_LIST_PICTURE_SIZE 128)
qt_add_executable(temset_render_pictures ${PROJECT_SOURCE_DIR}/tools/render_pictures.cpp)
target_link_libraries(temset_render_pictures PRIVATE Qt6::Gui temset_warnings)

file(GLOB_RECURSE svg_pictures CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources
  ${PROJECT_SOURCE_DIR}/resources/Image/*.svg)
set(png_root ${CMAKE_CURRENT_BINARY_DIR}/pictures/${TEMSET_LIST_PICTURE_SIZE})
set(svg_paths)
set(png_paths)
foreach(svg ${svg_pictures})
  string(REGEX REPLACE "\\.svg$" ".png" png ${svg})
  list(APPEND svg_paths ${PROJECT_SOURCE_DIR}/resources/${svg})
  list(APPEND png_paths ${png_root}/${png})
  set_source_files_properties(${png_root}/${png} PROPERTIES QT_RESOURCE_ALIAS ${png})
endforeach()
list(LENGTH svg_pictures picture_count)
add_custom_command(OUTPUT ${png_paths}
  COMMAND temset_render_pictures ${TEMSET_LIST_PICTURE_SIZE} ${PROJECT_SOURCE_DIR}/resources ${png_root} ${svg_pictures}
  DEPENDS temset_render_pictures ${svg_paths}
  COMMENT "Drawing ${picture_count} pictures at ${TEMSET_LIST_PICTURE_SIZE} px"
  VERBATIM)
qt_add_resources(temset_qml "list_pictures" PREFIX /pictures/${TEMSET_LIST_PICTURE_SIZE} BASE ${png_root}
  FILES ${png_paths})
# Public: the adapters' tests check the pictures at that size.
target_compile_definitions(temset_qml PUBLIC TEMSET_LIST_PICTURE_SIZE=${TEMSET_LIST_PICTURE_SIZE})
