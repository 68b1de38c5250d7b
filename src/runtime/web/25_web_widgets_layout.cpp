// Web-only: what the layout kinds do the same way for every widget of
// their kind, so that a widget's code holds only its settings (a constant
// struct settled while generating), the program's sizes and expressions,
// its handler and its children's code; and the
// one-call forms of a box's and a button's place for the many that the
// program sizes no further.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests draw and place
// these widgets into the drawing layer's recording, the page played by the
// test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_kinds_overlays.cpp"
#endif
void ulvex_handler_failed(const char* what);
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
// ---------------------------------------------------------------- one-call places

// A box placed, sized `w` by `h` (a width that is not a number is the box's
// own) and settled in one.
inline UlvexBox ulvex_box_place(const UlvexBoxStyle& s, float x, float y, float forcedW, float forcedH, float w = NAN,
                                float h = 100.0f) {
    UlvexBox b = ulvex_box_place(s, x, y);
    b.w = w;
    b.h = h;
    ulvex_box_settle(s, b, forcedW, forcedH);
    return b;
}

// A button placed and settled in one: one that the program does not size.
inline UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, float forcedW, float forcedH,
                                      const char* label = nullptr) {
    UlvexButton b = ulvex_button_place(s, x, y, label);
    ulvex_button_settle(b, forcedW, forcedH);
    return b;
}


#endif

#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// ---------------------------------------------------------------- handlers

// A button's handler run on its click: a failure does not stop the frame,
// but the program's author sees why nothing happened.
template <typename Handler>
void ulvex_button_run(Handler handler) {
    try {
        handler();
    } catch (...) {
        ulvex_handler_failed("பொத்தான் செயல் பிழை");
    }
}

// ---------------------------------------------------------------- the column

// A column's settings. Its code writes the fields up to the last that
// differs from these.
struct UlvexColumnStyle {
    float spacing = 0;  // the gap between each two children that take room
    float width = NAN;  // its own, not a number for its children's
    float height = NAN;
    // At the page's corner without a size of its own written: the window's
    // width and height unless its parent imposes them.
    bool windowW = false, windowH = false;
    char scroll = 0;  // 'v' a view it was told to be, 'p' the page's own view, 0 neither
    float alignX = -1, alignY = -1;  // -1 start, 0 centre, 1 end
    float flex = 0;                  // the shares its children take
    // Each child's part: 'f' it takes a share, 'g' a gap, any other its
    // height; nullptr when every child takes its height.
    const char* roles = nullptr;
};

// A column this frame: where it stands, its size, what shows of it (no
// further than the window's bottom edge where it scrolls), and where its
// first child goes, its offset taken off.
struct UlvexColumn {
    float x, y, w, h;
    float imposedH;  // the height its parent imposes, -1 for none
    float viewH;
    float stacked;  // its children one under another
    float start;    // before its offset
    float first;
    float clip[4];  // the clip it stands in, while its children are drawn in its own
};

// As wide as its widest child (`widths`, when its code measures them) and
// as tall as its `n` children's `heights` stacked, unless its parent imposes
// a size or it has one of its own; never wider than the window. Its
// children are aligned where they fit; what does not starts at the top.
// One that scrolls turns its offset, `*scroll`, and clips its children to
// what shows.
UlvexColumn ulvex_column(const UlvexColumnStyle& s, float x, float y, float forcedW, float forcedH,
                         const float* widths, const float* heights, std::size_t n, float* scroll);

// After its children, the cursor at `cursor`: its clip given back, then its
// scroll bar, or the page's turn of the wheel over what they took.
void ulvex_column_close(const UlvexColumnStyle& s, const UlvexColumn& c, float* scroll, float cursor);

// The share of the room left for one unit of flex, `fixed` taken by the
// children that take no share.
inline float ulvex_flex_unit(float room, float fixed, float flex) {
    return flex > 0.0f ? std::max(0.0f, room - fixed) / flex : 0.0f;
}
// ---------------------------------------------------------------- a layout's line

// A scrolling view's offset, kept from frame to frame under its widget's id.
float* ulvex_scroll_offset(unsigned long long id);

// Where one child of a column, a row or a list view goes this frame: its
// place and the size its parent imposes on it (-1 for none). A child that
// moves its parent's cursor itself (a column in a column) writes its bottom
// edge into `y`, which its line then follows.
struct UlvexSpot {
    float x, y, w, h;
    std::size_t i;
};

// A layout's children one after another, down a column (`vertical`) or
// along a row, the cursor where the next one goes; across, each is placed
// in the line's room by its alignment. Each child's spot is the line's own
// until the next child's: a child's code reads it through a pointer, null
// for a child that does not show.
struct UlvexLine {
    bool vertical;
    float cursor;
    float start, room, align;  // across: where the line starts, its room; -1 start, 0 centre, 1 end
    float spacing;             // after each child that takes room
    float share;               // the room of one unit of flex
    const float* widths;
    const float* heights;
    // A list view's: a child that may be passed shows while it is in this
    // view rather than in the clip.
    float viewTop = NAN, viewH = NAN;
    UlvexSpot spot = {};
    // A row's: its children's parts, and the part of its width each field
    // ('s') keeps (ulvex_field_share), imposed on it when it gives any up.
    const char* roles = nullptr;
    float yield = 1.0f;

    // A child that takes its own room, which the cursor passes at once. A
    // `width` known while generating (a list view's child) centres it in the
    // room, however wide. (Each form is a call of its own: a page of
    // thousands of children passes no argument it can do without.)
    UlvexSpot* take(std::size_t i) { return place(i, false, NAN); }
    UlvexSpot* take(std::size_t i, float width) { return place(i, false, width); }
    // The same for a child that only draws: null where it cannot be seen.
    UlvexSpot* seen(std::size_t i) { return place(i, true, NAN); }
    UlvexSpot* seen(std::size_t i, float width) { return place(i, true, width); }
    UlvexSpot* place(std::size_t i, bool mayPass, float width);
    // A child that takes `units` shares of the room left, imposed on it
    // along the line.
    UlvexSpot* flex(std::size_t i, float units);
    // A column's or a list view's child that moves the cursor itself; one
    // that `spans` takes the whole room across (a tab bar), whatever the
    // alignment.
    UlvexSpot* moves(std::size_t i) { return moved(i, false, NAN); }
    UlvexSpot* moves(std::size_t i, float width) { return moved(i, false, width); }
    UlvexSpot* spans(std::size_t i) { return moved(i, true, NAN); }
    UlvexSpot* moved(std::size_t i, bool spans, float width);
    // The cursor after such a child, from the edge it wrote.
    void follow();
    // A gap or a spacer: `amount` along, and the spacing after it.
    void skip(float amount) { cursor += amount + spacing; }

    // Where a child of a column starts across.
    float across(std::size_t i, float width) const {
        return std::isnan(width) ? ulvex_align_x(start, room, widths[i], align) : start + (room - width) / 2.0f;
    }
};

// Where each child of an alert goes: the box's corner, the box's size
// imposed on it. One spot serves them all in turn: a child alert's own
// children are drawn later, in an overlay of their own.
inline UlvexSpot* ulvex_alert_spot(const UlvexAlert& a) {
    static UlvexSpot spot;
    spot = UlvexSpot{a.x, a.y, a.w, a.h, 0};
    return &spot;
}

// A column's line under its children, the share of flex worked out from
// what they take (`gaps`: the heights its gaps are written to take, each
// with its spacing).
UlvexLine ulvex_column_line(const UlvexColumnStyle& s, const UlvexColumn& c, const float* widths,
                            const float* heights, std::size_t n, float gaps);

// ---------------------------------------------------------------- the row

// A field in a row too narrow for its children gives up width down to this:
// narrower, its hint hardly shows.
const float kUlvexFieldLeast = 120.0f;

// The width of a field `width` wide in a row whose fields keep `yield` of
// theirs: never below the least, unless it is narrower itself.
inline float ulvex_field_share(float width, float yield) {
    return std::max(width * yield, std::min(width, kUlvexFieldLeast));
}

// A row's settings. Its code writes the fields up to the last that differs
// from these.
struct UlvexRowStyle {
    float spacing = 0;  // the gap between each two children that take room
    float width = NAN;  // its own, not a number for its children's
    float height = NAN;
    // At the page's corner without a size of its own written: the window's
    // width and height unless its parent imposes them.
    bool windowW = false, windowH = false;
    bool scrolls = false;  // a view across, to the window's right edge
    float alignX = -1, alignY = -1;  // -1 start, 0 centre, 1 end
    float flex = 0;                  // the shares its children take
    // Each child's part: 'f' it takes a share, 'g' a gap, 's' a field that
    // shares the room with the row's other fields, any other its width;
    // nullptr when every child takes its width.
    const char* roles = nullptr;
};

// A row this frame: where it stands, its size, what shows of it, what its
// children take, the width of one share, and where its first child goes.
struct UlvexRow {
    float x, y, w, h;
    float viewW;
    float natural;  // its children side by side
    float fixed;    // what the children that take no share take, gaps between them left out
    int rooms;      // the children that take room
    float share;
    float first;
    float offset;
    float alignY;
    float clip[4];
    float yield = 1.0f;      // the part of their widths its fields keep
    bool overflows = false;  // its children, fields shared, wider than its room
    bool scrolling = false;  // a view: told to scroll, or overflowing
    float content = 0.0f;    // what a view scrolls over
    // The top of a child `childH` high, by the row's alignment.
    float childY(float childH) const { return y + (h - childH) * (1.0f + alignY) / 2.0f; }
};

// As wide as its `n` children's `widths` side by side and as tall as the
// tallest of their `heights`, unless its parent imposes a size or it has one
// of its own. Its children start by its alignment where none takes a share.
// One that scrolls turns its offset, `*scroll`, and clips its children to
// what shows. Where its children are wider than its room (the width imposed
// on it, its own, else to the window's right edge), its fields give up
// width alike, each down to kUlvexFieldLeast; what still does not fit
// starts at its left edge and scrolls sideways as a view, `*scroll` its
// offset.
UlvexRow ulvex_row(const UlvexRowStyle& s, float x, float y, float forcedW, float forcedH, const float* widths,
                   const float* heights, std::size_t n, float* scroll);

// The widths of its gaps, which the program writes: the shares and the start
// again.
void ulvex_row_gaps(const UlvexRowStyle& s, UlvexRow& r, float gaps);

// After its children: its clip given back and its scroll bar drawn, where
// it scrolls.
void ulvex_row_close(const UlvexRow& r, float* scroll);

// A row's line under its children, the widths its gaps are written to take
// (`gaps`) off what it shares.
UlvexLine ulvex_row_line(const UlvexRowStyle& s, const UlvexRow& r, const float* widths, const float* heights,
                         float gaps);

// ---------------------------------------------------------------- the stack

// A stack: its children over one another in a box as wide as the widest and
// as tall as the tallest, each placed by the stack's alignment (-1 start, 0
// centre, 1 end) and moved by its own offsets.
struct UlvexStack {
    float x, y, w, h;
    float alignX, alignY;
    float childX(float childW, float dx) const { return x + (w - childW) * (1 + alignX) / 2 + dx; }
    float childY(float childH, float dy) const { return y + (h - childH) * (1 + alignY) / 2 + dy; }
};
inline UlvexStack ulvex_stack(float x, float y, const float* widths, const float* heights, std::size_t n, float alignX,
                              float alignY) {
    UlvexStack stack{x, y, 0.0f, ulvex_tallest(heights, n), alignX, alignY};
    for (std::size_t i = 0; i < n; ++i) stack.w = std::max(stack.w, widths[i]);
    return stack;
}

// ---------------------------------------------------------------- the list view

// A list view this frame: a view from (x, y) to the window's right edge,
// as tall as its children or as the program writes, never past the window's
// bottom edge, that always scrolls over its children.
struct UlvexList {
    float x, y, viewW, viewH;
    float content;  // its children one under another
    float first;    // where its first child goes, its offset taken off
    float clip[4];
};

// Its children's `heights` (`n` of them), its written `height` (not a
// number for none): its view clipped to, and its offset, `*scroll`, turned.
UlvexList ulvex_list(float x, float y, const float* heights, std::size_t n, float* scroll, float height = NAN);

// After its children: its clip given back and its scroll bar drawn.
void ulvex_list_close(const UlvexList& list, float* scroll);

// A list view's line under its children: each centred in a band of the
// window's width, passed over while out of its view.
UlvexLine ulvex_list_line(const UlvexList& list, const float* heights);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
namespace {

// A size of a layout: its parent's, else `natural`; its own wins, and at
// the page's corner the window's unless its parent imposes one.
float ulvex_layout_size(float natural, float imposed, float own, bool window, float windowSize) {
    float size = imposed > 0.0f ? imposed : natural;
    if (!std::isnan(own)) size = own;
    else if (window && imposed <= 0.0f) size = windowSize;
    return size;
}

}  // namespace

UlvexColumn ulvex_column(const UlvexColumnStyle& s, float x, float y, float forcedW, float forcedH,
                         const float* widths, const float* heights, std::size_t n, float* scroll) {
    const float winW = ulvex_window_width();
    const float winH = ulvex_window_height();
    UlvexColumn c{};
    c.x = x;
    c.y = y;
    c.imposedH = forcedH;
    float widest = 0.0f;
    for (std::size_t i = 0; i < n; ++i) widest = std::max(widest, widths[i]);
    c.w = std::min(ulvex_layout_size(widest, forcedW, s.width, s.windowW, winW), winW);
    c.stacked = ulvex_stacked(heights, n, s.spacing);
    c.h = ulvex_layout_size(c.stacked, forcedH, s.height, s.windowH, winH);
    c.viewH = c.h;
    float offset = 0.0f;
    if (s.scroll != 0) {
        // The view is as tall as the column, never past the window's edge,
        // however tall its children.
        c.viewH = std::max(0.0f, std::min(c.h, winH - y));
        if (s.scroll == 'v') ulvex_scroll_view(*scroll, 'y', x, y, c.w, c.viewH, std::max(c.stacked, c.viewH));
        offset = *scroll;
        nvgSave(vg);
        nvgScissor(vg, x, y, c.w, c.viewH);
        c.clip[0] = g_currentClipX, c.clip[1] = g_currentClipY, c.clip[2] = g_currentClipW, c.clip[3] = g_currentClipH;
        ulvex_clip_within(x, y, c.w, c.viewH);
    }
    c.start = y + std::max(0.0f, c.h - c.stacked) * (1.0f + s.alignY) / 2.0f;
    c.first = c.start - offset;
    return c;
}

void ulvex_column_close(const UlvexColumnStyle& s, const UlvexColumn& c, float* scroll, float cursor) {
    if (s.scroll == 0) return;
    nvgRestore(vg);
    g_currentClipX = c.clip[0], g_currentClipY = c.clip[1], g_currentClipW = c.clip[2], g_currentClipH = c.clip[3];
    if (s.scroll == 'v') ulvex_scroll_bar(*scroll, 'y', c.x, c.y, c.w, c.viewH, std::max(c.stacked, c.viewH));
    // The page scrolls over what its children took this frame (a list view
    // takes less than it is measured at: it ends at the window's edge).
    else ulvex_page_scroll(*scroll, c.x, c.y, c.w, c.viewH, cursor + *scroll - c.start);
}
namespace {

// The shares and the start, once the row knows what its children take.
void ulvex_row_place(const UlvexRowStyle& s, UlvexRow& r) {
    const float fixed = r.fixed + (r.rooms > 1 ? (r.rooms - 1) * s.spacing : 0.0f);
    r.share = s.flex > 0.0f ? std::max(0.0f, r.w - fixed) / s.flex : 0.0f;
    const float used = s.flex > 0.0f ? r.w : fixed;
    r.first = r.x + (r.w - used) * (1.0f + s.alignX) / 2.0f - r.offset;
}

// Its fields' share of a room too narrow for its children, as ulvex_row
// says: their yield, its width and whether it still overflows.
void ulvex_row_share(const UlvexRowStyle& s, UlvexRow& r, float forcedW, const float* widths, std::size_t n) {
    if (s.roles == nullptr) return;
    const bool sized = forcedW > 0.0f || !std::isnan(s.width) || s.windowW;
    const float room = forcedW > 0.0f ? forcedW : !std::isnan(s.width) ? s.width : ulvex_window_width() - r.x;
    float fields = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (s.roles[i] == 's' && widths[i] > 0.0f) fields += widths[i];
    }
    const float excess = r.natural - room;
    if (!(excess > 0.0f) || !(fields > 0.0f)) return;
    r.yield = std::max(0.0f, (fields - excess) / fields);
    for (std::size_t i = 0; i < n; ++i) {
        if (s.roles[i] == 's' && widths[i] > 0.0f) r.natural -= widths[i] - ulvex_field_share(widths[i], r.yield);
    }
    r.overflows = r.natural > room + 0.5f;
    if (!sized || r.overflows) r.w = r.natural;
}

}  // namespace

UlvexRow ulvex_row(const UlvexRowStyle& s, float x, float y, float forcedW, float forcedH, const float* widths,
                   const float* heights, std::size_t n, float* scroll) {
    UlvexRow r{};
    r.x = x;
    r.y = y;
    r.alignY = s.alignY;
    r.natural = ulvex_stacked(widths, n, s.spacing);
    r.w = ulvex_layout_size(r.natural, forcedW, s.width, s.windowW, ulvex_window_width());
    r.h = ulvex_layout_size(ulvex_tallest(heights, n), forcedH, s.height, s.windowH, ulvex_window_height());
    ulvex_row_share(s, r, forcedW, widths, n);
    r.viewW = r.w;
    r.scrolling = s.scrolls || r.overflows;
    if (!r.scrolling && scroll != nullptr) *scroll = 0.0f;
    if (r.scrolling) {
        // The view ends at the window's edge, however wide the row; one told
        // to scroll goes a margin past its children.
        r.viewW = std::max(0.0f, ulvex_window_width() - x);
        r.content = std::max(s.scrolls ? r.natural + 150.0f : r.natural, r.viewW);
        ulvex_scroll_view(*scroll, 'x', x, y, r.viewW, r.h, r.content);
        r.offset = *scroll;
        nvgSave(vg);
        nvgScissor(vg, x, y, r.viewW, r.h);
        r.clip[0] = g_currentClipX, r.clip[1] = g_currentClipY, r.clip[2] = g_currentClipW, r.clip[3] = g_currentClipH;
        ulvex_clip_within(x, y, r.viewW, r.h);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char role = s.roles != nullptr ? s.roles[i] : '.';
        if (role == 'f' || role == 'g') {
            ++r.rooms;
        } else if (widths[i] >= 0.0f) {
            r.fixed += role == 's' ? ulvex_field_share(widths[i], r.yield) : widths[i];
            ++r.rooms;
        }
    }
    ulvex_row_place(s, r);
    return r;
}

void ulvex_row_gaps(const UlvexRowStyle& s, UlvexRow& r, float gaps) {
    r.fixed += gaps;
    ulvex_row_place(s, r);
}

void ulvex_row_close(const UlvexRow& r, float* scroll) {
    if (!r.scrolling) return;
    nvgRestore(vg);
    g_currentClipX = r.clip[0], g_currentClipY = r.clip[1], g_currentClipW = r.clip[2], g_currentClipH = r.clip[3];
    ulvex_scroll_bar(*scroll, 'x', r.x, r.y, r.viewW, r.h, r.content);
}
UlvexList ulvex_list(float x, float y, const float* heights, std::size_t n, float* scroll, float height) {
    UlvexList list{};
    list.x = x;
    list.y = y;
    list.content = ulvex_stacked(heights, n, 0.0f);
    // Never past the window's bottom edge, so that the largest offset brings
    // the last child into view wherever the list starts.
    const float bottom = ulvex_window_height() - y;
    list.viewH = std::max(0.0f, std::min(std::isnan(height) ? list.content : height, bottom));
    list.viewW = ulvex_window_width() - x;
    nvgSave(vg);
    nvgScissor(vg, x, y, list.viewW, list.viewH);
    list.clip[0] = g_currentClipX, list.clip[1] = g_currentClipY, list.clip[2] = g_currentClipW,
    list.clip[3] = g_currentClipH;
    ulvex_clip_within(x, y, list.viewW, list.viewH);
    ulvex_scroll_view(*scroll, 'y', x, y, list.viewW, list.viewH, list.content);
    list.first = y - *scroll;
    return list;
}

void ulvex_list_close(const UlvexList& list, float* scroll) {
    nvgRestore(vg);
    g_currentClipX = list.clip[0], g_currentClipY = list.clip[1], g_currentClipW = list.clip[2],
    g_currentClipH = list.clip[3];
    ulvex_scroll_bar(*scroll, 'y', list.x, list.y, list.viewW, list.viewH, list.content);
}

float* ulvex_scroll_offset(unsigned long long id) {
    // Its elements stay where they are as it grows.
    static std::unordered_map<unsigned long long, float> offsets;
    return &offsets[id];
}

UlvexSpot* UlvexLine::place(std::size_t i, bool mayPass, float width) {
    spot = UlvexSpot{cursor, cursor, -1.0f, -1.0f, i};
    float along = vertical ? heights[i] : widths[i];
    if (roles != nullptr && roles[i] == 's' && along > 0.0f && yield < 1.0f) {
        along = ulvex_field_share(along, yield);
        spot.w = along;
    }
    if (vertical) spot.x = across(i, width);
    else spot.y = start + (room - heights[i]) * (1.0f + align) / 2.0f;
    bool shows = true;
    if (mayPass) {
        // The margin keeps a child whose drawing outgrows its measured
        // height (a shadow, a size the program sets).
        shows = std::isnan(viewTop) ? !ulvex_outside_clip(cursor - 100.0f, along + 200.0f)
                                    : ulvex_in_view(cursor, along, viewTop, viewH);
    }
    if (along >= 0.0f) cursor += along + spacing;
    return shows ? &spot : nullptr;
}

UlvexSpot* UlvexLine::flex(std::size_t i, float units) {
    take(i);
    const float taken = share * units;
    if (vertical) spot.h = taken;
    else spot.w = taken;
    cursor = (vertical ? spot.y : spot.x) + taken + spacing;
    return &spot;
}

UlvexSpot* UlvexLine::moved(std::size_t i, bool spans, float width) {
    spot = UlvexSpot{spans ? start : across(i, width), cursor, spans ? room : -1.0f, -1.0f, i};
    return &spot;
}

void UlvexLine::follow() {
    if (heights[spot.i] >= 0.0f) cursor = spot.y + spacing;
}

UlvexLine ulvex_column_line(const UlvexColumnStyle& s, const UlvexColumn& c, const float* widths,
                            const float* heights, std::size_t n, float gaps) {
    UlvexLine line{true, c.first, c.x, c.w, s.alignX, s.spacing, 0.0f, widths, heights};
    if (s.flex > 0.0f) {
        // What the children that take no share take, each with its spacing.
        float fixed = gaps;
        for (std::size_t i = 0; i < n; ++i) {
            const char role = s.roles != nullptr ? s.roles[i] : '.';
            if (role != 'f' && role != 'g' && heights[i] >= 0.0f) fixed += heights[i] + s.spacing;
        }
        line.share = ulvex_flex_unit(c.h, fixed, s.flex);
    }
    return line;
}

UlvexLine ulvex_row_line(const UlvexRowStyle& s, const UlvexRow& r, const float* widths, const float* heights,
                         float gaps) {
    UlvexRow placed = r;
    if (gaps != 0.0f) ulvex_row_gaps(s, placed, gaps);
    UlvexLine line{false, placed.first, placed.y, placed.h, placed.alignY, s.spacing, placed.share, widths, heights};
    line.roles = s.roles;
    line.yield = placed.yield;
    return line;
}

UlvexLine ulvex_list_line(const UlvexList& list, const float* heights) {
    UlvexLine line{true, list.first, list.x, ulvex_window_width(), 0.0f, 0.0f, 0.0f, nullptr, heights};
    line.viewTop = list.y;
    line.viewH = list.viewH;
    return line;
}
#endif
