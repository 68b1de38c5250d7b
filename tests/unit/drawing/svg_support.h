// Shared by the SVG parser and rasteriser tests: parsing from text, walking
// shapes and reading pixels back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nanosvg.h"
#include "nanosvgrast.h"

// Lets a test hold a parsed image without freeing it by hand; unique_ptr skips the deleter for a
// null image, so a failed parse needs no special case.
struct ImageDeleter {
    void operator()(NSVGimage* image) const { nsvgDelete(image); }
};
using Image = std::unique_ptr<NSVGimage, ImageDeleter>;

// The text is taken by value because nsvgParse writes into the buffer it parses; a caller's string
// or literal stays as it was.
inline Image parseSvg(std::string text, const char* units = "px", float dpi = 96) {
    return Image(nsvgParse(&text[0], units, dpi));
}

// The body inside a 100 x 100 document, or inside the given <svg> attributes.
inline Image parseBody(const std::string& body, const std::string& svgAttributes = "width='100' height='100'") {
    return parseSvg("<svg xmlns='http://www.w3.org/2000/svg' " + svgAttributes + ">" + body + "</svg>");
}

// A null image gives an empty list. The pointers still belong to the image, so it must outlive the
// list.
inline std::vector<const NSVGshape*> shapesOf(const NSVGimage* image) {
    std::vector<const NSVGshape*> shapes;
    for (const NSVGshape* s = image ? image->shapes : nullptr; s; s = s->next) shapes.push_back(s);
    return shapes;
}

inline std::vector<const NSVGpath*> pathsOf(const NSVGshape* shape) {
    std::vector<const NSVGpath*> paths;
    for (const NSVGpath* p = shape->paths; p; p = p->next) paths.push_back(p);
    return paths;
}

struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // Four bytes a pixel, rows without padding: in a picture 10 wide, x 2 and y 1 start at byte
    // (10 + 2) * 4 = 48. The caller keeps x and y inside the picture.
    const unsigned char* at(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
    double coveredArea() const {
        double sum = 0;
        // Starts at the first alpha byte and steps by whole pixels; an alpha of 51 adds 0.2 of a
        // pixel.
        for (size_t i = 3; i < rgba.size(); i += 4) sum += rgba[i] / 255.0;
        return sum;
    }
};

inline Pixels rasterize(NSVGimage* image, int width, int height, float scale = 1, float tx = 0, float ty = 0) {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
    nsvgRasterize(rasterizer, image, tx, ty, scale, pixels.rgba.data(), width, height, width * 4);
    nsvgDeleteRasterizer(rasterizer);
    return pixels;
}
