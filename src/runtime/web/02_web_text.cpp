// Web-only: platform and drawing headers, the text layer, clipboard and SVG
// image helpers.
//
// Shapes are drawn with nanovg, but every text goes onto a transparent 2D
// canvas ("textCanvas") laid over the drawing, so that the browser's own font
// engine shapes Tamil script. Code between EM_ASM's braces must keep its
// commas inside brackets: the macro would split its arguments there.
// kela-prelude: standalone begin
#include "../common/01_value_map.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#include "nanovg.h"
#include "nanosvg.h"
#include "nanosvgrast.h"

// Rasterises an SVG file to fit inside w x h (aspect kept, anchored top-left)
// and makes it a nanovg image; -1 when there is nothing sensible to draw.
int loadSVGImage(NVGcontext* vg, const char* filename, float w, float h);
void ulvex_define_text_pictures();
void setupAndClearTextLayer();
void drawFixedText(float x, float y, const char* text, const char* color, float fontSize, const char* align,
                   const char* fontWeight = "400", bool isUnderline = false, const char* fontPath = "",
                   float alpha = 1.0, float offsetY = 0.0, int place = -1, double changes = 0,
                   float clipW = -1.0f);
void copyToClipboard(const char* text);
// Pasting into an HTML input is the input's own business: only a paste aimed
// at no text element is handed to the canvas-drawn input. It is decided by
// where the paste goes, not by what has focus: a paste dispatched at the page
// while an HTML input keeps focus is the canvas input's.
void setupClipboardListener();
#endif

// What follows depends on no program: em++'s prelude object holds it, and a
// unit built against that object (KELA_PRELUDE_PREBUILT) does not.
#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

// Every text names these faces before Arial and the generic family. The web
// font of the page style comes from the network; a page opened offline draws
// its Tamil letters with a face the reader's system is likely to have (Linux,
// Windows, macOS), or else in empty boxes. Reaches each script as an argument.
const char* const kTamilFontFamilies =
    "\"Noto Sans Tamil\", \"Lohit Tamil\", Latha, \"Nirmala UI\", \"Tamil Sangam MN\"";

// The largest raster an SVG picture may ask for: sizes come from program
// values, and a wrong one must not exhaust the page's memory.
const long long kMaxSvgRasterPixels = 16LL * 1024 * 1024;

int loadSVGImage(NVGcontext* vg, const char* filename, float w, float h) {
    if (!(w >= 1.0f) || !(h >= 1.0f)) return -1;
    const int width = (int)w;
    const int height = (int)h;
    if ((long long)width * (long long)height > kMaxSvgRasterPixels) return -1;
    NSVGimage* image = nsvgParseFromFile(filename, "px", 96);
    if (image == NULL) return -1;
    if (!(image->width > 0.0f) || !(image->height > 0.0f)) {
        nsvgDelete(image);
        return -1;
    }
    NSVGrasterizer* rast = nsvgCreateRasterizer();
    std::vector<unsigned char> pixels((size_t)width * (size_t)height * 4, 0);
    const float scale = std::min(w / image->width, h / image->height);
    nsvgRasterize(rast, image, 0, 0, scale, pixels.data(), width, height, width * 4);
    const int handle = nvgCreateImageRGBA(vg, width, height, 0, pixels.data());
    nsvgDeleteRasterizer(rast);
    nsvgDelete(image);
    return handle;
}

void setupAndClearTextLayer() {
    ulvex_define_text_pictures();
    EM_ASM({
        var layer = document.getElementById('textCanvas');
        if (!layer) {
            layer = document.createElement('canvas');
            layer.id = 'textCanvas';
            layer.style.position = 'absolute';
            layer.style.top = '0px';
            layer.style.left = '0px';
            layer.style.pointerEvents = 'none';
            layer.style.zIndex = '1000';
            document.body.appendChild(layer);
        }
        var gl = document.getElementById('canvas');
        if (!gl) return;
        var rect = gl.getBoundingClientRect();
        var ratio = window.devicePixelRatio || 1;
        if (layer.width !== Math.floor(rect.width * ratio) || layer.height !== Math.floor(rect.height * ratio)) {
            layer.style.width = rect.width + 'px';
            layer.style.height = rect.height + 'px';
            layer.width = rect.width * ratio;
            layer.height = rect.height * ratio;
        }
        var ctx = layer.getContext('2d');
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(0, 0, layer.width, layer.height);
        ctx.scale(ratio, ratio);
    });
}

// The browser shapes a text anew at every fillText, which for a text of
// thousands of letters (a long list shown whole) takes longer than a frame.
// Such a text is drawn once onto a picture of its own, at the layer's pixel
// ratio, and the picture is what each frame puts on the layer until the text,
// its look or the fonts change. Short texts are drawn as they are: they cost
// little, and land on the layer's pixels exactly.
void ulvex_define_text_pictures() {
    EM_ASM({
        if (window.ulvexTextPicture) return;
        window.ulvexTextPictures = new Map();
        window.ulvexTextPicture = function(text, font, size, color, align, underline) {
            if (text.length < 512) return null;
            var ratio = window.devicePixelRatio || 1;
            var pictures = window.ulvexTextPictures;
            var looks = pictures.get(text);
            if (!looks) {
                if (pictures.size >= 16) pictures.clear();
                looks = new Map();
                pictures.set(text, looks);
            }
            var look = font + '|' + color + '|' + align + '|' + underline + '|' + ratio;
            if (looks.has(look)) return looks.get(look);
            var picture = null;
            var measure = document.createElement('canvas').getContext('2d');
            measure.font = font;
            var metrics = measure.measureText(text);
            var pad = Math.ceil(size) + 2;
            var before = Math.max(metrics.actualBoundingBoxLeft || 0, 0) + pad;
            var w = Math.ceil(before + Math.max(metrics.width, metrics.actualBoundingBoxRight || 0) + pad);
            var h = Math.ceil(size * 2 + 2 * pad);
            if (w * h * ratio * ratio <= 4194304) {
                var canvas = document.createElement('canvas');
                canvas.width = Math.ceil(w * ratio);
                canvas.height = Math.ceil(h * ratio);
                var ctx = canvas.getContext('2d');
                ctx.scale(ratio, ratio);
                ctx.font = font;
                ctx.fillStyle = color;
                ctx.textAlign = 'left';
                ctx.textBaseline = 'top';
                ctx.direction = 'ltr';
                ctx.fillText(text, before, pad);
                if (underline) {
                    ctx.beginPath();
                    ctx.lineWidth = 2;
                    ctx.strokeStyle = color;
                    ctx.moveTo(before, pad + 5);
                    ctx.lineTo(before + metrics.width, pad + 5);
                    ctx.stroke();
                }
                picture = new Object();
                picture.canvas = canvas;
                picture.w = canvas.width / ratio;
                picture.h = canvas.height / ratio;
                picture.originX = before;
                picture.originY = pad;
                picture.width = metrics.width;
            }
            looks.set(look, picture);
            return picture;
        };
    });
}

// A text a program's place shows (`place`, numbered while generating, -1 for
// none) is read into the page once for each time it changed (`changes`):
// the page then holds one string for it, which a long text's picture is
// found by without reading and hashing all of it in every frame. A text
// with a `clipW` of 0 or more shows only its letters that end within that
// far right of `x`, its first letter always.
void drawFixedText(float x, float y, const char* text, const char* color, float fontSize, const char* align,
                   const char* fontWeight, bool isUnderline, const char* fontPath, float alpha, float offsetY,
                   int place, double changes, float clipW) {
    EM_ASM({
        var layer = document.getElementById('textCanvas');
        if (!layer) return;
        var ctx = layer.getContext('2d');
        var x = $0;
        var y = $1;
        var text;
        if ($12 < 0) {
            text = UTF8ToString($2);
        } else {
            if (!window.ulvexPlacedTexts) window.ulvexPlacedTexts = new Map();
            var placed = window.ulvexPlacedTexts.get($12);
            if (!placed || placed.changes !== $13) {
                placed = new Object();
                placed.text = UTF8ToString($2);
                placed.changes = $13;
                window.ulvexPlacedTexts.set($12, placed);
            }
            text = placed.text;
        }
        var color = UTF8ToString($3);
        var size = $4;
        var align = UTF8ToString($5);
        var weight = UTF8ToString($6);
        var underline = $7;
        var path = UTF8ToString($8);
        var offsetY = $10;
        ctx.save();
        ctx.globalAlpha = $9;
        var family = 'Noto Sans Tamil';
        if (path.length > 0) {
            family = 'Font_' + path.replace(/[^A-Za-z0-9]/g, "");
            if (!window.ulvexFonts) window.ulvexFonts = {};
            if (!window.ulvexFonts[family]) {
                window.ulvexFonts[family] = true;
                var url = path;
                try {
                    if (typeof FS !== 'undefined' && FS.analyzePath(path).exists) {
                        var bytes = FS.readFile(path);
                        url = URL.createObjectURL(new Blob([bytes]));
                    }
                } catch (e) {
                    console.warn('FS Font check failed, using URL:', url);
                }
                var face = new FontFace(family, 'url(' + url + ')');
                face.load().then(function(loaded) {
                    document.fonts.add(loaded);
                    _ulvex_forget_text_widths();
                    window.ulvexFittedTexts = new Map();
                })
                    .catch(function(err) { console.error('Font load error:', err); });
            }
        }
        ctx.font = weight + ' ' + size + 'px "' + family + '", ' + UTF8ToString($11) + ', Arial, sans-serif';
        var fits = window.ulvexFittedTexts || (window.ulvexFittedTexts = new Map());
        var fitKey = $14 >= 0 ? $14 + '|' + ctx.font + '|' + text : null;
        if ($14 >= 0 && fits.has(fitKey)) {
            text = fits.get(fitKey);
        } else if ($14 >= 0 && ctx.measureText(text).width > $14) {
            // Only the letters that end inside the room are drawn, the first
            // always: none is cut through. A letter is what the reader sees
            // as one (a Tamil consonant with its vowel sign). Kept once the
            // page's fonts are in, as the same text is drawn in every frame.
            var ends = [0];
            if (typeof Intl !== 'undefined' && Intl.Segmenter) {
                var letters = new Intl.Segmenter(undefined, ({granularity: 'grapheme'}));
                for (var part of letters.segment(text)) ends.push(part.index + part.segment.length);
            } else {
                for (var i = 1; i <= text.length; i++) ends.push(i);
            }
            var low = Math.min(1, ends.length - 1);
            var high = ends.length - 1;
            while (low < high) {
                var middle = (low + high + 1) >> 1;
                if (ctx.measureText(text.slice(0, ends[middle])).width <= $14) low = middle;
                else high = middle - 1;
            }
            text = text.slice(0, ends[low]);
            if (fits.size >= 64) fits.clear();
            if (document.fonts.status === 'loaded') fits.set(fitKey, text);
        }
        var picture = ulvexTextPicture(text, ctx.font, size, color, align, underline);
        if (picture) {
            var left = x - picture.originX;
            if (align === 'center') left -= picture.width / 2;
            else if (align === 'right') left -= picture.width;
            ctx.drawImage(picture.canvas, left, y + offsetY - picture.originY, picture.w, picture.h);
            ctx.restore();
            return;
        }
        ctx.fillStyle = color;
        ctx.textAlign = align;
        ctx.textBaseline = 'top';
        ctx.direction = 'ltr';
        ctx.fillText(text, x, y + offsetY);
        if (underline) {
            var width = ctx.measureText(text).width;
            var start = x;
            if (align === 'center') start = x - width / 2;
            else if (align === 'right') start = x - width;
            ctx.beginPath();
            ctx.lineWidth = 2;
            ctx.strokeStyle = color;
            ctx.moveTo(start, y + offsetY + 5);
            ctx.lineTo(start + width, y + offsetY + 5);
            ctx.stroke();
        }
        ctx.restore();
    }, x, y, text, color, fontSize, align, fontWeight, isUnderline ? 1 : 0, fontPath, alpha, offsetY,
       kTamilFontFamilies, place, changes, clipW);
}

void copyToClipboard(const char* text) {
    EM_ASM({
        var text = UTF8ToString($0);
        navigator.clipboard.writeText(text)
            .then(function() { console.log('Copied to clipboard: ' + text); })
            .catch(function(err) { console.error('Could not copy text: ', err); });
    }, text);
}

void setupClipboardListener() {
    EM_ASM({
        document.addEventListener('paste', function(event) {
            var target = event.target;
            if (target && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA')) return;
            event.preventDefault();
            var data = event.clipboardData || window.clipboardData;
            var text = data ? data.getData('text') : "";
            Module.ccall('on_paste_text', null, ['string'], [text]);
        });
    });
}
#endif
