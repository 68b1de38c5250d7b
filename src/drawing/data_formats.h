// Recognising the files the drawing layer accepts by their first bytes, and
// reading an image's size from its header so that it is known before the
// browser has decoded the image.
#pragma once

#include <cstddef>
#include <vector>

namespace nvg {

enum class ImageFormat { Unknown, Png, Jpeg, Gif, WebP };

struct ImageHeader {
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;  // 0 when the header does not say
    int height = 0;
};

ImageHeader readImageHeader(const unsigned char* data, std::size_t size);

// TrueType, OpenType, collections and WOFF/WOFF2.
bool isFontData(const unsigned char* data, std::size_t size);

// The whole file through C stdio (Emscripten's virtual file system in the
// browser); false when it cannot be opened or read, or is larger than limit.
bool readWholeFile(const char* path, std::vector<unsigned char>& out, std::size_t limit);

}  // namespace nvg
