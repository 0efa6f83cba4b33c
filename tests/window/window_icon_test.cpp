/*
 * Checks that the PNG bytes from window_icon_png decode with stb_image into a 256 by 256 picture
 * with alpha.
 */
#include "platform/window_icon.h"

#include <stb_image.h>

#include <gtest/gtest.h>

namespace tessarel {
namespace {

TEST(WindowIcon, CarriedPictureIsA256SquareWithAlpha) {
    const std::span<const unsigned char> png = window_icon_png();
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    EXPECT_EQ(channels, 4);
    // Transparent corner, opaque centre.
    EXPECT_EQ(pixels[3], 0);
    // (128*256+128)*4+3 is the alpha byte of the pixel at row 128, column 128, at four bytes per
    // pixel.
    EXPECT_EQ(pixels[(128 * 256 + 128) * 4 + 3], 255);
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace tessarel
