// File signatures and image header sizes.
#include "data_formats.h"

#include <cstdio>
#include <cstring>

namespace {

// The length test comes first, so memcmp stays inside the buffer and data too short for the magic
// simply does not match. n is passed in because a magic may contain zero bytes, where strlen would
// stop.
bool startsWith(const unsigned char* data, std::size_t size, std::size_t offset, const char* magic, std::size_t n) {
    return size >= offset + n && std::memcmp(data + offset, magic, n) == 0;
}

// These assemble bytes one at a time, so host byte order and alignment do not matter. Callers
// check beforehand that the bytes exist.
unsigned be16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }
unsigned le16(const unsigned char* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }
unsigned le24(const unsigned char* p) { return le16(p) | (unsigned(p[2]) << 16); }
unsigned long be32(const unsigned char* p) { return (static_cast<unsigned long>(be16(p)) << 16) | be16(p + 2); }

// A zero or a value too large for int leaves both fields at 0, so width and height are either both
// known or both unknown.
void setSize(nvg::ImageHeader& header, unsigned long width, unsigned long height) {
    if (width == 0 || height == 0 || width > 0x7fffffffUL || height > 0x7fffffffUL) return;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
}

// IHDR must be the first chunk: its type sits at byte 12, then four bytes each of width and
// height, ending at byte 24.
void readPngSize(const unsigned char* data, std::size_t size, nvg::ImageHeader& header) {
    if (startsWith(data, size, 12, "IHDR", 4) && size >= 24) setSize(header, be32(data + 16), be32(data + 20));
}

bool isStandaloneJpegMarker(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9); }

// C4, C8 and CC lie in the same range but are not frames: Huffman tables, a reserved code and
// arithmetic coding conditions.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the first start-of-frame, which holds the size.
void readJpegSize(const unsigned char* data, std::size_t size, nvg::ImageHeader& header) {
    // Starts after the two-byte start-of-image marker that readImageHeader has matched.
    std::size_t pos = 2;
    while (pos + 1 < size) {
        if (data[pos] != 0xFF) return;
        while (pos < size && data[pos] == 0xFF) ++pos;
        if (pos >= size) return;
        unsigned char marker = data[pos++];
        if (isStandaloneJpegMarker(marker)) continue;
        // After start-of-scan comes compressed data, which cannot be walked by segment lengths.
        if (marker == 0xDA || pos + 2 > size) return;
        unsigned length = be16(data + pos);
        if (isStartOfFrame(marker)) {
            // pos is at the length field: two bytes of length, one of precision, then height
            // before width.
            if (pos + 7 <= size) setSize(header, be16(data + pos + 5), be16(data + pos + 3));
            return;
        }
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return;
        pos += length;
    }
}

void readGifSize(const unsigned char* data, std::size_t size, nvg::ImageHeader& header) {
    if (size >= 10) setSize(header, le16(data + 6), le16(data + 8));
}

void readWebPSize(const unsigned char* data, std::size_t size, nvg::ImageHeader& header) {
    // Lossy data keeps 14 bits per side; the two bits above them are a scaling hint and are masked
    // off.
    if (startsWith(data, size, 12, "VP8 ", 4) && size >= 30 && startsWith(data, size, 23, "\x9d\x01\x2a", 3)) {
        setSize(header, le16(data + 26) & 0x3FFF, le16(data + 28) & 0x3FFF);
    } else if (startsWith(data, size, 12, "VP8L", 4) && size >= 25 && data[20] == 0x2F) {
        // Lossless data packs width minus one and height minus one into 14 bits each.
        unsigned long bits = le24(data + 21) | (static_cast<unsigned long>(data[24]) << 24);
        setSize(header, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    } else if (startsWith(data, size, 12, "VP8X", 4) && size >= 30) {
        setSize(header, le24(data + 24) + 1UL, le24(data + 27) + 1UL);
    }
}

}  // namespace

namespace nvg {

ImageHeader readImageHeader(const unsigned char* data, std::size_t size) {
    ImageHeader header;
    if (!data) return header;
    if (startsWith(data, size, 0, "\x89PNG\r\n\x1a\n", 8)) {
        header.format = ImageFormat::Png;
        readPngSize(data, size, header);
    } else if (startsWith(data, size, 0, "\xff\xd8\xff", 3)) {
        header.format = ImageFormat::Jpeg;
        readJpegSize(data, size, header);
    } else if (startsWith(data, size, 0, "GIF87a", 6) || startsWith(data, size, 0, "GIF89a", 6)) {
        header.format = ImageFormat::Gif;
        readGifSize(data, size, header);
    } else if (startsWith(data, size, 0, "RIFF", 4) && startsWith(data, size, 8, "WEBP", 4)) {
        header.format = ImageFormat::WebP;
        readWebPSize(data, size, header);
    }
    return header;
}

bool isFontData(const unsigned char* data, std::size_t size) {
    if (!data) return false;
    static const char* const magics[] = {"\x00\x01\x00\x00", "true", "OTTO", "ttcf", "wOFF", "wOF2"};
    for (const char* magic : magics)
        if (startsWith(data, size, 0, magic, 4)) return true;
    return false;
}

bool readWholeFile(const char* path, std::vector<unsigned char>& out, std::size_t limit) {
    out.clear();
    if (!path) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char chunk[16384];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(chunk, 1, sizeof(chunk), file);
        // Checked before appending, so out never exceeds limit; on failure it keeps the chunks
        // read so far.
        if (out.size() + n > limit) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
        // A short read means end of file or an error, and ferror tells which.
        if (n < sizeof(chunk)) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok;
}

}  // namespace nvg
