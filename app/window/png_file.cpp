/*
 * Hands whole images to and from libpng's simplified API, which reports failure by a zero result
 * and a message that both functions pass on as text instead of throwing.
 */
#include "app/window/png_file.hpp"

#include <png.h>

#include <cstring>

namespace app {

std::string writePng(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgb) {
    // libpng gets a bare pointer and reads height rows from it, so the byte count must match
    // first. The casts come before the multiplication, which could overflow an int.
    if (width <= 0 || height <= 0 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return "screenshot: " + std::to_string(width) + "x" + std::to_string(height) + " does not match " +
               std::to_string(rgb.size()) + " bytes of pixels";
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr))
        return "screenshot: cannot write " + file.string() + ": " + image.message;
    return {};
}

PngImage readPng(const std::filesystem::path& file) {
    PngImage out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        out.error = "cannot read " + file.string() + ": " + image.message;
        return out;
    }
    // Replaces the format found in the file, and has to come before PNG_IMAGE_SIZE, which depends
    // on it: 10x4 in RGB needs 120 bytes.
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    // With no background colour given, transparent pixels are blended onto what the buffer holds,
    // here the zeros from resize(), so onto black.
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        out.error = "cannot read " + file.string() + ": " + image.message;
        out.rgb.clear();
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

}  // namespace app
