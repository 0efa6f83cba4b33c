# Embeds assets/icon.png in the window runner as a byte array.
set(icon_png "${CMAKE_CURRENT_LIST_DIR}/icon.png")
set(icon_cpp "${CMAKE_CURRENT_BINARY_DIR}/generated/window_icon_png.cpp")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${icon_png}")
file(READ "${icon_png}" icon_hex HEX)
string(LENGTH "${icon_hex}" icon_hex_length)
math(EXPR icon_size "${icon_hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," icon_bytes "${icon_hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" icon_bytes "${icon_bytes}")
file(CONFIGURE OUTPUT "${icon_cpp}" CONTENT "// Generated from assets/icon.png at configure time.
#include \"platform/window_icon.h\"

namespace tessarel {

namespace {
const unsigned char icon_png_bytes[${icon_size}] = {
${icon_bytes}
};
}  // namespace

std::span<const unsigned char> window_icon_png() { return icon_png_bytes; }

}  // namespace tessarel
" @ONLY)
target_sources(tessarel_platform PRIVATE "${icon_cpp}")
