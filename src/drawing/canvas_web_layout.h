// Where the web backend puts each number in the float block it hands to
// JavaScript for one drawing operation. The JavaScript side (canvas_web_js.h)
// reads the same offsets; keep the two in step.
#pragma once

namespace nvg {
namespace web {

// A fill or stroke.
enum PathSlot {
    kPaintKind = 0,
    kPaintXform = 1,   // 6 numbers
    kPaintExtent = 7,  // 2
    kPaintRadius = 9,
    kPaintFeather = 10,
    kPaintInner = 11,     // 4, 0..1 each
    kPaintOuter = 15,     // 4
    kPaintSource = 19,    // JavaScript id of the image or box tile
    kPaintFlags = 20,     // image flags
    kScissorXform = 21,   // 6
    kScissorExtent = 27,  // 2, negative: no scissor
    kIsStroke = 29,
    kStrokeWidth = 30,
    kLineCap = 31,
    kLineJoin = 32,
    kMiterLimit = 33,
    kPathLength = 34,
    kTileOrigin = 35,   // 2: the box tile's corner, in device pixels when aligned, else in paint space
    kTileAligned = 37,  // 1 when the tile lies on the device pixel grid
    kTileStep = 38,     // 2: paint units per tile pixel, when not aligned
    kPathStart = 40,
};

// A line of text, or only its measure.
enum TextSlot {
    kTextXform = 0,  // 6
    kTextX = 6,
    kTextY = 7,
    kTextColor = 8,        // 4
    kTextAlignShift = 12,  // 0 left, 0.5 centre, 1 right
    kTextBaseline = 13,    // Baseline as a number
    kTextSpacing = 14,
    kTextBlur = 15,
    kTextScissorXform = 16,   // 6
    kTextScissorExtent = 22,  // 2
    kTextSlots = 24,
};

}  // namespace web
}  // namespace nvg
