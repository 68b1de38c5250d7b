/*
 * Builds small image headers byte by byte, hands them to the nanovg image calls as files or
 * memory, and checks the handle, size, flags and bytes that the recording context ends up with.
 * The builders at the top write just enough PNG, JPEG, GIF and WebP for a size to be read, with no
 * pixel data behind it. The fixture adds a scratch folder for the tests that go through files.
 * Handles count up from 1 in a fresh context, which also lets the tests show that a refused image
 * uses none.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "nanovg_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes bytesOf(std::initializer_list<int> values) { return Bytes(values.begin(), values.end()); }

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Cuts a header short. Keep n within the size of b, because resize would otherwise pad the end
// with zeros.
Bytes firstBytes(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

Bytes pngHeader(int w, int h) {
    // PNG stores each side in four bytes, high byte first. The upper two are fixed at zero here,
    // so sides up to 65535 fit.
    return bytesOf({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}) + text("IHDR") +
           bytesOf({0, 0, w >> 8, w & 255, 0, 0, h >> 8, h & 255, 8, 6, 0, 0, 0, 1, 2, 3, 4});
}

// A JFIF marker segment before the frame header, as cameras and editors write.
Bytes jpegHeader(int w, int h) {
    // The segment length of 16 counts its own two bytes, the name and the ten bytes after it, so
    // skipping by it lands on the 0xFF 0xC0 frame header at offset 20. Height precedes width
    // there.
    return bytesOf({0xFF, 0xD8, 0xFF, 0xE0, 0, 16}) + text("JFIF") + bytesOf({0, 1, 1, 0, 0, 1, 0, 1, 0, 0}) +
           bytesOf({0xFF, 0xC0, 0, 17, 8, h >> 8, h & 255, w >> 8, w & 255, 3, 1, 0x22, 0});
}

Bytes gifHeader(int w, int h) { return text("GIF89a") + bytesOf({w & 255, w >> 8, h & 255, h >> 8, 0, 0, 0}); }

Bytes webp(const std::string& chunk, const Bytes& body) {
    return text("RIFF") + bytesOf({0, 0, 0, 0}) + text("WEBP" + chunk) + body;
}

Bytes webpLossy(int w, int h) {
    return webp("VP8 ", bytesOf({20, 0, 0, 0, 0x30, 0x01, 0x00, 0x9d, 0x01, 0x2a, w & 255, w >> 8, h & 255, h >> 8}));
}

Bytes webpLossless(int w, int h) {
    // Both sides are stored less one, in 14 bits each, width lowest. For 1000 x 700 that is 999 |
    // 699 << 14 = 0xAEC3E7, written as E7 C3 AE 00.
    unsigned bits = unsigned(w - 1) | (unsigned(h - 1) << 14);
    return webp("VP8L", bytesOf({5, 0, 0, 0, 0x2f, int(bits & 255), int((bits >> 8) & 255), int((bits >> 16) & 255),
                                 int(bits >> 24)}));
}

Bytes webpExtended(int w, int h) {
    // Each side less one takes three bytes, low byte first: 4000 becomes 3999 = 0x0F9F, written as
    // 9F 0F 00.
    return webp("VP8X",
                bytesOf({10, 0, 0, 0, 0, 0, 0, 0, (w - 1) & 255, (w - 1) >> 8, 0, (h - 1) & 255, (h - 1) >> 8, 0}));
}

class NanovgImage : public NanovgTest {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    NanovgImage() : dir(fs::temp_directory_path() / ("nanovg_image_test_" + std::to_string(getpid()))) {
        fs::create_directories(dir);
    }
    ~NanovgImage() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const Bytes& bytes) {
        std::string path = (dir / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    fs::path dir;
};

struct FileCase {
    const char* name;
    Bytes bytes;
    int width, height;  // both 0 for a file that must be refused
    // Kept apart from the size, since a file with a good signature but a header too short to
    // measure is accepted as 0 x 0.
    bool accepted;
};

TEST_F(NanovgImage, FilesAreAcceptedBySignatureAndSizedFromTheirHeaders) {
    const FileCase cases[] = {
        {"a.png", pngHeader(3, 2), 3, 2, true},
        {"a.jpg", jpegHeader(640, 480), 640, 480, true},
        {"a.gif", gifHeader(300, 5), 300, 5, true},
        {"lossy.webp", webpLossy(17, 9), 17, 9, true},
        {"lossless.webp", webpLossless(1000, 700), 1000, 700, true},
        {"extended.webp", webpExtended(4000, 3000), 4000, 3000, true},
        {"signature-only.png", firstBytes(pngHeader(3, 2), 8), 0, 0, true},
        {"cut-short.jpg", firstBytes(jpegHeader(640, 480), 24), 0, 0, true},
        {"notes.png", text("just some text\n"), 0, 0, false},
        {"empty.png", Bytes(), 0, 0, false},
        {"sound.webp", text(std::string("RIFF\0\0\0\0WAVE", 12)), 0, 0, false},
    };
    // Advances only for accepted files, so a refused one that used up a handle would fail the next
    // accepted case.
    int expectedHandle = 1;
    for (const FileCase& c : cases) {
        int handle = nvgCreateImage(vg, write(c.name, c.bytes).c_str(), 0);
        if (!c.accepted) {
            EXPECT_EQ(handle, 0) << c.name;
            continue;
        }
        EXPECT_EQ(handle, expectedHandle++) << c.name;
        // Starting at -1 shows that a size of 0 was really written and not just left over.
        int w = -1, h = -1;
        nvgImageSize(vg, handle, &w, &h);
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
        EXPECT_EQ(recording().images.at(handle).bytes, c.bytes) << c.name;
    }
}

TEST_F(NanovgImage, MissingFilesAndFoldersAreRefused) {
    EXPECT_EQ(nvgCreateImage(vg, (dir / "missing.png").c_str(), 0), 0);
    EXPECT_EQ(nvgCreateImage(vg, dir.c_str(), 0), 0);
    EXPECT_EQ(nvgCreateImage(vg, nullptr, 0), 0);
    EXPECT_TRUE(recording().images.empty());
}

TEST_F(NanovgImage, ImagesFromMemoryAreCheckedTheSameWay) {
    Bytes gif = gifHeader(8, 4), junk = text("<svg/>");
    EXPECT_EQ(nvgCreateImageMem(vg, 0, junk.data(), static_cast<int>(junk.size())), 0);
    // The bytes are a good GIF, but a length of 0 leaves nothing to recognise.
    EXPECT_EQ(nvgCreateImageMem(vg, 0, gif.data(), 0), 0);
    int handle = nvgCreateImageMem(vg, NVG_IMAGE_REPEATX, gif.data(), static_cast<int>(gif.size()));
    EXPECT_EQ(handle, 1);
    EXPECT_EQ(recording().images.at(handle).flags, NVG_IMAGE_REPEATX);
}

TEST_F(NanovgImage, RawPixelsAreCopiedAtOnce) {
    Bytes pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    int handle = nvgCreateImageRGBA(vg, 2, 1, 0, pixels.data());
    ASSERT_EQ(handle, 1);
    // Changing the caller's buffer after the call must not reach the stored image.
    pixels[0] = 99;
    EXPECT_EQ(recording().images.at(handle).bytes, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    int w, h;
    nvgImageSize(vg, handle, &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);

    Bytes next = {9, 9, 9, 9, 8, 8, 8, 8};
    nvgUpdateImage(vg, handle, next.data());
    next[0] = 0;
    EXPECT_EQ(recording().images.at(handle).bytes, (Bytes{9, 9, 9, 9, 8, 8, 8, 8}));
}

// Colours are divided by alpha and rounded: 64 * 255 / 128 = 127.5 gives 128, and 32 gives 63.75,
// so 64. The second pixel has alpha 0, which cannot be divided by, and keeps its colours.
TEST_F(NanovgImage, PremultipliedPixelsAreStraightened) {
    Bytes pixels = {64, 32, 0, 128, 10, 20, 30, 0};
    int handle = nvgCreateImageRGBA(vg, 2, 1, NVG_IMAGE_PREMULTIPLIED, pixels.data());
    EXPECT_EQ(recording().images.at(handle).bytes, (Bytes{128, 64, 0, 128, 10, 20, 30, 0}));
}

TEST_F(NanovgImage, InvalidRawImagesAreRefused) {
    Bytes pixel = {0, 0, 0, 0};
    EXPECT_EQ(nvgCreateImageRGBA(vg, 0, 1, 0, pixel.data()), 0);
    EXPECT_EQ(nvgCreateImageRGBA(vg, 1, -1, 0, pixel.data()), 0);
    EXPECT_EQ(nvgCreateImageRGBA(vg, 1, 1, 0, nullptr), 0);
    // These sides ask for 2^42 bytes, more than 32 bits can hold, while the buffer has four. The
    // refusal has to come before any pixel is read.
    EXPECT_EQ(nvgCreateImageRGBA(vg, 1 << 20, 1 << 20, 0, pixel.data()), 0);
    EXPECT_EQ(nvgCreateImageRGBA(vg, 1, 1, 0, pixel.data()), 1);  // failures used no handle
}

TEST_F(NanovgImage, DeletedImagesAreGoneAndTheirHandlesNotReused) {
    Bytes pixel = {0, 0, 0, 255};
    int first = nvgCreateImageRGBA(vg, 1, 1, 0, pixel.data());
    nvgDeleteImage(vg, first);
    EXPECT_TRUE(recording().images.empty());
    int w = -1, h = -1;
    nvgImageSize(vg, first, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(nvgCreateImageRGBA(vg, 1, 1, 0, pixel.data()), first + 1);

    // A paint that names a deleted image can still be set; it is the fill that then records no
    // path.
    nvgFillPaint(vg, nvgImagePattern(vg, 0, 0, 1, 1, 0, first, 1));
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 1, 1);
    nvgFill(vg);
    EXPECT_TRUE(recording().paths.empty());
    nvgDeleteImage(vg, first);  // twice: nothing happens
    // Nothing is asserted after this call; the test passes if updating a deleted image simply
    // returns.
    nvgUpdateImage(vg, first, pixel.data());
}

}  // namespace
