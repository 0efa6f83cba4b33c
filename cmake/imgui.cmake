# Dear ImGui 1.90.1 from Debian's source package, with our configuration:
# 32-bit characters (emoji in notes), the FreeType rasteriser (colour glyphs)
# and the item hooks that the headless tests implement.
if(NOT EXISTS "${IMGUI_DIR}/imgui.h")
  message(FATAL_ERROR "ImGui sources not found in ${IMGUI_DIR}: run scripts/setup")
endif()
find_package(Freetype REQUIRED)

add_library(imgui STATIC
  ${IMGUI_DIR}/imgui.cpp
  ${IMGUI_DIR}/imgui_draw.cpp
  ${IMGUI_DIR}/imgui_tables.cpp
  ${IMGUI_DIR}/imgui_widgets.cpp
  ${IMGUI_DIR}/misc/freetype/imgui_freetype.cpp
  ${IMGUI_DIR}/misc/cpp/imgui_stdlib.cpp
  ${CMAKE_SOURCE_DIR}/src/glyph_atlas/imgui_thread_context.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${IMGUI_DIR} ${IMGUI_DIR}/misc/cpp ${IMGUI_DIR}/misc/freetype)
# 32-bit vertex indices: a long project draws more than 65,536 vertices in one window.
# A current context per thread: the font atlas is rebuilt on a second thread.
target_compile_definitions(imgui PUBLIC
  IMGUI_USER_CONFIG="${CMAKE_SOURCE_DIR}/src/glyph_atlas/imgui_thread_context.h"
  IMGUI_USE_WCHAR32 IMGUI_ENABLE_FREETYPE IMGUI_ENABLE_TEST_ENGINE IMGUI_DISABLE_OBSOLETE_FUNCTIONS
  "ImDrawIdx=unsigned int")
target_link_libraries(imgui PUBLIC Freetype::Freetype)

find_package(SDL2 REQUIRED)
add_library(imgui_backends STATIC
  ${IMGUI_DIR}/backends/imgui_impl_sdl2.cpp
  ${IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui_backends SYSTEM PUBLIC ${IMGUI_DIR}/backends)
target_link_libraries(imgui_backends PUBLIC imgui SDL2::SDL2 ${CMAKE_DL_LIBS})

# stb_image: Debian's libstb already holds the implementation.
find_library(STB_LIBRARY stb REQUIRED)
add_library(stb_image INTERFACE)
target_include_directories(stb_image SYSTEM INTERFACE /usr/include/stb)
target_link_libraries(stb_image INTERFACE ${STB_LIBRARY})
