// Images: handles from 1 upwards, encoded files checked by signature and
// sized from their headers, raw pixels copied at once.
#include <algorithm>

#include "data_formats.h"
#include "nvg_context.h"

namespace {

constexpr std::size_t kMaxImageFileBytes = std::size_t(256) << 20;
constexpr int kMaxImageSide = 16384;
constexpr long long kMaxImagePixels = 1LL << 26;

// Returns 0 for an unrecognised signature before a handle is taken, so failures use up no numbers.
// The size recorded comes from the header and may be 0, which nvgImageSize treats as not yet
// known.
int registerEncodedImage(NVGcontext* ctx, int flags, const unsigned char* data, std::size_t size) {
    nvg::ImageHeader header = nvg::readImageHeader(data, size);
    if (header.format == nvg::ImageFormat::Unknown) return 0;
    int handle = ctx->nextImage++;
    ctx->images[handle] = nvg::ImageInfo{header.width, header.height, flags};
    ctx->backend->createImage(handle, data, size, flags);
    return handle;
}

// Both limits matter: 16384 by 4096 is exactly 2^26 pixels and passes, while 16384 by 16384 has
// allowed sides but too many pixels. The product is widened first so that it cannot overflow an
// int.
bool acceptableSize(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide &&
           static_cast<long long>(w) * h <= kMaxImagePixels;
}

// The canvas takes straight alpha; premultiplied pixels are divided back.
std::vector<unsigned char> straightPixels(const unsigned char* data, int w, int h, int flags) {
    std::vector<unsigned char> pixels(data, data + static_cast<std::size_t>(w) * h * 4);
    if (!(flags & NVG_IMAGE_PREMULTIPLIED)) return pixels;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        // Alpha 0 would divide by zero, and alpha 255 would change nothing.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
        // component larger than its alpha would exceed 255 and is capped.
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<unsigned char>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
    }
    return pixels;
}

}  // namespace

int nvgCreateImage(NVGcontext* ctx, const char* filename, int imageFlags) {
    if (!ctx) return 0;
    std::vector<unsigned char> bytes;
    // The bytes live only until this function returns, so the backend cannot hold on to the
    // pointer it is given.
    if (!nvg::readWholeFile(filename, bytes, kMaxImageFileBytes)) return 0;
    return registerEncodedImage(ctx, imageFlags, bytes.data(), bytes.size());
}

int nvgCreateImageMem(NVGcontext* ctx, int imageFlags, unsigned char* data, int ndata) {
    if (!ctx || !data || ndata <= 0) return 0;
    return registerEncodedImage(ctx, imageFlags, data, static_cast<std::size_t>(ndata));
}

int nvgCreateImageRGBA(NVGcontext* ctx, int w, int h, int imageFlags, const unsigned char* data) {
    if (!ctx || !data || !acceptableSize(w, h)) return 0;
    std::vector<unsigned char> pixels = straightPixels(data, w, h, imageFlags);
    int handle = ctx->nextImage++;
    ctx->images[handle] = nvg::ImageInfo{w, h, imageFlags};
    ctx->backend->createImageRGBA(handle, w, h, imageFlags, pixels.data());
    return handle;
}

void nvgUpdateImage(NVGcontext* ctx, int image, const unsigned char* data) {
    if (!ctx || !data) return;
    auto found = ctx->images.find(image);
    if (found == ctx->images.end()) return;
    const nvg::ImageInfo& info = found->second;
    // A size read from a file's header has not been through this check yet. The data must hold
    // width * height * 4 bytes, as no length is passed to test it against.
    if (!acceptableSize(info.width, info.height)) return;
    std::vector<unsigned char> pixels = straightPixels(data, info.width, info.height, info.flags);
    ctx->backend->updateImage(image, info.width, info.height, pixels.data());
}

void nvgImageSize(NVGcontext* ctx, int image, int* w, int* h) {
    int width = 0, height = 0;
    if (ctx) {
        auto found = ctx->images.find(image);
        if (found != ctx->images.end()) {
            nvg::ImageInfo& info = found->second;
            // A width of 0 means the header gave no size. The backend is asked on each call until
            // it has one, which is then kept in the table.
            if (info.width == 0 && ctx->backend->decodedImageSize(image, &width, &height)) {
                info.width = width;
                info.height = height;
            }
            width = info.width, height = info.height;
        }
    }
    if (w) *w = width;
    if (h) *h = height;
}

void nvgDeleteImage(NVGcontext* ctx, int image) {
    // Erasing first means an unknown or already deleted handle never reaches the backend. Numbers
    // are not reused, since nextImage only grows.
    if (!ctx || ctx->images.erase(image) == 0) return;
    ctx->backend->deleteImage(image);
}
