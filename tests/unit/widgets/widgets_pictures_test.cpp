// The image, circle avatar, list tile and snack bar: what their emitted code
// settles while generating (sizes, paths, colours, slot places, the snack
// bar's keys), and one em++ batch of every form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

// The body is passed on unchanged, so it must bring its own eight spaces of indentation. Checks
// made on the result see only what frameCode cuts out of the unit.
std::string frameOf(const std::string& body, const std::string& logic = "") {
    return frameCode(widgetUnit(body, logic));
}

// The name comes before the frame. Both are strings, so swapping them would still compile, and the
// parts would then be sought in the name.
void expectParts(const std::string& name, const std::string& frame, const std::vector<std::string>& present,
                 const std::vector<std::string>& absent = {}) {
    for (const std::string& part : present) {
        EXPECT_NE(frame.find(part), std::string::npos) << name << ": missing " << part;
    }
    for (const std::string& part : absent) {
        EXPECT_EQ(frame.find(part), std::string::npos) << name << ": unexpected " << part;
    }
}

// One form of a widget: parts its frame code must hold, and must not.
struct FormCase {
    const char* name;
    std::string body;
    std::vector<std::string> present;
    // It may be left off at the end of a case, as most snack bar cases do, and is then an empty
    // vector.
    std::vector<std::string> absent;
};

// Taking the array by reference lets N be deduced, so a case can be added to a table without a
// count to update.
template <std::size_t N>
void checkForms(const FormCase (&cases)[N]) {
    for (const FormCase& c : cases) expectParts(c.name, frameOf(c.body), c.present, c.absent);
}

// ---------------------------------------------------------------- image

// The settings the generator passes; the drawing and the GIF's element are
// the prelude's, tested in tests/unit/drawing/prelude_inputs_test.cpp.
TEST(ImageWidget, SizesPathsAndLoaders) {
    // A setting is written only as far as its last field that differs from the default. A radius
    // of 12 therefore forces the default path and kind to be written before it, while a.SVG, which
    // is not recognised as an SVG, leaves only the path. GIF is recognised in all small or all
    // capital letters, not mixed. The style width wins over the plain one: 50% becomes 0.5 of
    // forcedW when that is above zero, otherwise of the window's width, and the 70 is dropped.
    const FormCase cases[] = {
        {"bare", "        படம்()",
         {"static const UlvexPictureStyle kPicture = {};\n        static int img_1 = -1;\n"
          "        UlvexPicture picture = ulvex_picture_place(0.0f, 0.0f);\n"
          "        ulvex_picture_settle(kPicture, picture, forcedW, forcedH);\n"
          "        ulvex_picture_draw(kPicture, picture, img_1, \"gif_1\");"},
         {"picture.w ="}},
        {"Tamil digits", "        படம்(அகலம்: ௫௦, உயரம்: ௬௦, வளைவு: ௧௨)",
         {"kPicture = {\"logo.png\", ULVEX_PICTURE_RASTER, 12.0f, true};", "picture.w = 50.0f;", "picture.h = 60.0f;"},
         {}},
        {"style words first", "        படம்(style_அகலம்: 50%, அகலம்: 70)",
         {"float winWidth = picture.winW;\n        picture.w = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);"},
         {"picture.w = 70.0f;"}},
        {"style radius unread", "        படம்(style_வளைவு: 9)", {"kPicture = {};"}, {}},
        {"svg", "        படம்(பாதை: \"a.svg\")", {"kPicture = {\"a.svg\", ULVEX_PICTURE_SVG};"}, {}},
        {"SVG in capitals", "        படம்(பாதை: \"a.SVG\")", {"kPicture = {\"a.SVG\"};"}, {}},
        {"gif", "        படம்(பாதை: \"a.gif\")", {"kPicture = {\"a.gif\", ULVEX_PICTURE_GIF};"}, {}},
        {"GIF", "        படம்(பாதை: \"a.GIF\")", {"kPicture = {\"a.GIF\", ULVEX_PICTURE_GIF};"}, {}},
        {"Gif is no GIF", "        படம்(பாதை: \"a.Gif\")", {"kPicture = {\"a.Gif\"};"}, {}},
        {"path through the literal writer", "        படம்(பாதை: \"c:\\\\p\\x.png\")", {"\"c:\\\\p\\\\x.png\""}, {}},
    };
    // In the last case the program's path holds a doubled backslash and then a single one; both
    // must come out doubled, or the C++ compiler would read the single one as the start of an
    // escape.
    checkForms(cases);
}

// ---------------------------------------------------------------- avatar

// The fields of the prelude's UlvexAvatarStyle it settles (fill, ring,
// ring colour, picture, initials) and the diameter it hands the prelude; the
// drawing is tested in tests/unit/drawing/prelude_boxes_test.cpp.
TEST(CircleAvatar, DiameterColoursRingAndInitials) {
    // The default fill. It is expected only where a later field has to be written, since the
    // fields before it must then be spelled out; the bare avatar writes no field at all.
    const std::string grey = "{0.784f, 0.784f, 0.784f, 1.000f}";
    const struct {
        const char* name;
        std::string body;
        // Compared as a whole list, so an extra or a missing field fails as well as a wrong one.
        // Initials, the fifth field, bring the four before them: grey, a ring of -1, a black ring
        // colour and an empty picture.
        std::vector<std::string> settings;
        // The diameter is the last argument, so the end shows it: a radius of 30 is passed as 30
        // times 2, and with no size the call ends at forcedH. The percentage case holds instead
        // the line that reads the window's width, which must come before the style.
        const char* call;  // the end of its call
        // It is dereferenced below, so it must not be null; a case with nothing to exclude gives
        // an empty text.
        const char* absent;
    } cases[] = {
        {"bare", "        வட்டபடம்()", {}, "ulvex_avatar(kAvatar, 0.0f, 0.0f, forcedW, forcedH);", "ulvex_window_width"},
        {"width before height", "        வட்டபடம்(அகலம்: 80, உயரம்: 40)", {}, "forcedH, 80.0f);", "40.0f"},
        {"radius doubled, Tamil digits", "        வட்டபடம்(வளைவு: ௩௦)", {}, "forcedH, 30.0f * 2.0f);", ""},
        {"a present size word decides even without a size", "        வட்டபடம்(அகலம்: அ, வளைவு: 30)", {}, "forcedH",
         "30.0f * 2.0f"},
        {"a percentage reads the window", "        வட்டபடம்(அகலம்: 10%)", {},
         "float winWidth = ulvex_window_width();\n        static const UlvexAvatarStyle", ""},
        {"table colour", "        வட்டபடம்(பின்னணி: நிறம்.சிவப்பு)", {"{1.000f, 0.000f, 0.000f, 1.000f}"}, "forcedH);", ""},
        {"unknown colour word", "        வட்டபடம்(பின்னணி: நிறம்.இல்லாதது)", {}, "forcedH);", ""},
        {"hex text", "        வட்டபடம்(style_பின்னணி: \"#0000FF\")", {"{0.000f, 0.000f, 1.000f, 1.000f}"}, "forcedH);",
         ""},
        {"ring", "        வட்டபடம்(கரை_அளவு: ௪, கரை_நிறம்: \"#00FF00\")", {grey, "4.0f", "{0, 255, 0, 255}"}, "forcedH);",
         ""},
        {"ring without a width", "        வட்டபடம்(கரை_நிறம்: \"#00FF00\")", {grey, "-1", "{0, 255, 0, 255}"}, "forcedH);",
         ""},
        {"initials", "        வட்டபடம்(உரை(\"அஆ\"))", {grey, "-1", "{0, 0, 0, 255}", "\"\"", "\"அஆ\""}, "forcedH);", ""},
        {"picture", "        வட்டபடம்(உரை(\"அஆ\"), படம்(பாதை: \"p.png\"))",
         {grey, "-1", "{0, 0, 0, 255}", "\"p.png\"", "\"அஆ\""}, "forcedH);", ""},
    };
    for (const auto& c : cases) {
        const std::string frame = frameOf(c.body);
        EXPECT_EQ(settingsOf(frame, "UlvexAvatarStyle"), c.settings) << c.name;
        EXPECT_NE(frame.find(c.call), std::string::npos) << c.name << "\n" << frame;
        // An empty text is found at position 0 of any string, so searching for it would fail the
        // case.
        if (*c.absent) {
            EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
        }
    }
}

// ---------------------------------------------------------------- list tile

// The tile's settings and its slots' places: its box and its pointer are
// tested natively (tests/unit/drawing/prelude_tiles_test.cpp).
TEST(ListTile, SizesColourHandlerAndSlotPlaces) {
    // The default height is 56, or 72 once there is a subtitle, with or without a title. The place
    // call takes the title's height and then the subtitle's, with 0 for the one that is missing.
    // Fields are again written up to the last one needed: a trailing picture of 24 by 20 makes the
    // unused leading size appear as {-1, 0}. A slot given a plain text or a variable instead of a
    // widget counts as empty and leaves the style bare.
    const FormCase cases[] = {
        {"title only", "        பட்டியல்_உருப்படி(தலைப்பு: உரை(\"த\"))",
         {"static const UlvexTileStyle kTile = {200.0f, 56.0f, true, 8.0f, {255, 255, 255, 255}, true};",
          "UlvexTile tile = ulvex_tile_place(kTile, 0.0f, 0.0f, ulvex_text_widget_height(",
          "\"\"), 0.0f);\n        ulvex_tile_draw(kTile, tile);\n        float forcedW = -1.0f, forcedH = -1.0f;\n",
          "\"த\", tile.textX, tile.titleY, forcedW);"},
         {"ulvex_call_if_function(", "tile.clicked"}},
        {"subtitle", "        பட்டியல்_உருப்படி(தலைப்பு: உரை(\"த\"), துணைத்_தலைப்பு: உரை(\"து\"))",
         {"kTile = {200.0f, 72.0f, true, 8.0f, {255, 255, 255, 255}, true};", "\"து\", tile.textX, tile.subtitleY, "},
         {}},
        {"a subtitle alone", "        பட்டியல்_உருப்படி(துணைத்_தலைப்பு: உரை(\"து\"))",
         {"kTile = {200.0f, 72.0f};", "UlvexTile tile = ulvex_tile_place(kTile, 0.0f, 0.0f, 0.0f, ulvex_text_widget_height("},
         {}},
        {"explicit sizes, Tamil digits", "        பட்டியல்_உருப்படி(அகலம்: ௩௦௦, உயரம்: ௧௦௦, வளைவு: ௪)",
         {"kTile = {300.0f, 100.0f, false, 4.0f};", "ulvex_tile_place(kTile, 0.0f, 0.0f);"}, {"tile.textX"}},
        {"style width unread", "        பட்டியல்_உருப்படி(style_அகலம்: 300)", {"kTile = {};"}, {}},
        {"leading", "        பட்டியல்_உருப்படி(முன்னணி: படம்(அகலம்: 40, உயரம்: 40), தலைப்பு: உரை(\"த\"))",
         {"kTile = {200.0f, 56.0f, true, 8.0f, {255, 255, 255, 255}, true, {40.000f, 40.000f}};",
          "ulvex_picture_place(tile.leadX, tile.leadY);"},
         {}},
        {"background", "        பட்டியல்_உருப்படி(பின்னணி: \"#050A0F80\")",
         {"kTile = {200.0f, 56.0f, true, 8.0f, {5, 10, 15, 128}};"}, {}},
        {"handler value", "        பட்டியல்_உருப்படி(அழுத்தினால்: எண் = 5)",
         {"if (tile.clicked) {\n            ulvex_run_handler(\"பட்டியல் உருப்படி செயல் பிழை\", [&] { ulvex_call_if_function("}, {}},
        {"a slot without a widget", "        பட்டியல்_உருப்படி(தலைப்பு: \"த\", முன்னணி: எண்)", {"kTile = {};"},
         {"tile.textX", "tile.leadX"}},
        {"trailing", "        பட்டியல்_உருப்படி(பின்னணி_விட்ஜெட்: படம்(அகலம்: 24, உயரம்: 20))",
         {"kTile = {200.0f, 56.0f, true, 8.0f, {255, 255, 255, 255}, false, {-1, 0}, {24.000f, 20.000f}};",
          "ulvex_picture_place(tile.trailX, tile.trailY);"},
         {}},
    };
    // The title case also pins an order: the tile is placed, then drawn, and only then are the
    // forced sizes set to -1 for the slots. A slot drawn before the tile would be covered by its
    // background.
    checkForms(cases);
}

// ---------------------------------------------------------------- snack bar

TEST(SnackBar, ACallableHandingTheBarItsMessageAndColour) {
    // Left open after the property's colon; each case adds the handler's value and the bracket
    // that closes the button.
    const std::string button = "        பொத்தான்(\"ச\", அழுத்தினால்: ";
    // The bar's message is settled in three ways: a text or a text widget gives its words, a
    // variable is turned into a string when the handler runs, and a widget without text falls back
    // to a fixed word. With no message at all another fixed sentence is used.
    const FormCase cases[] = {
        {"no message", button + "அறிவிப்பு_பட்டை())",
         {"std::function<std::any()>([=]() mutable -> std::any {",
          "ulvex_show_snack_bar(std::string(\"இப்போது இல்லை நீ பிறகு சேர்த்துக்கலாம் \"), 51, 51, 51);"},
         {"global_vars[\"active_sb\"]", "global_vars[\"sb_"}},
        {"message variable", button + "அறிவிப்பு_பட்டை(செய்தி: எண்))",
         {"ulvex_show_snack_bar(fn_any_to_string(global_vars[\"எண்\"]), "}},
        {"message widget", button + "அறிவிப்பு_பட்டை(செய்தி: உரை(\"ம\")))", {"u8\"ம\""}},
        {"message widget without text", button + "அறிவிப்பு_பட்டை(செய்தி: படம்(பாதை: \"p.png\")))",
         {"ulvex_show_snack_bar(std::string(\"தகவல்\"), "}},
        {"hex background", button + "அறிவிப்பு_பட்டை(பின்னணி: \"#FF0000\"))", {", 255, 0, 0);"}},
        {"named background", button + "அறிவிப்பு_பட்டை(பின்னணி: \"நீலம்\"))", {", 0, 0, 255);"}},
    };
    // The colour parts run from a comma to the closing bracket, so they pin the last three
    // arguments: #FF0000 must end the call with 255, 0, 0, and the named blue with 0, 0, 255.
    checkForms(cases);
}

TEST(SnackBar, AsAStatementItIsCalledAsAWidgetItDrawsNothing) {
    // The handler here is a block of statements in brackets, not a value after a colon, so nothing
    // else would call what the bar yields.
    const std::string handlerBlock = frameOf(
        "        பொத்தான்(\"ச\", அழுத்தினால்(\n            அச்சிடு(\"x\")\n            அறிவிப்பு_பட்டை(செய்தி: \"ம\")\n"
        "        ))");
    // The empty brackets after the closing brace are the call itself. Without them the statement
    // would build the callable and drop it, and no bar would show.
    EXPECT_NE(handlerBlock.find("return std::any();\n    })();"), std::string::npos) << handlerBlock;

    const std::string child = frameOf(
        "        நெடுவரிசை(\n            அறிவிப்பு_பட்டை(id: \"அ\", காட்சி_பெயர்: \"க\", செய்தி: \"ம\")\n"
        "            உரை(\"பின்\")\n        )");
    // The bar is given an id and a visibility name on purpose: as a child it must leave neither a
    // recorded position nor a visibility check, while the text after it is still drawn.
    expectParts("layout child", child, {"\"பின்\""}, {"sb_msg", "g_widgetPositions[", "global_vars.count(\"க\")"});
}

// ---------------------------------------------------------------- em++

TEST(PictureWidgets, EveryFormCompilesWithEmscripten) {
    // Each kind has its own way of emitting code: drawn at once, kept in statics, laid out with
    // children, or, for the snack bar, a callable in a place meant for a widget.
    const std::string slotKinds[] = {
        "உரை(\"த\")", "படம்(பாதை: \"p.gif\")", "வட்டபடம்(உரை(\"க\"))", "நெடுவரிசை(உரை(\"அ\"), உரை(\"ஆ\"))",
        "பொத்தான்(\"ச\")", "அடுக்கி(படம்())", "கிடைவரிசை(உரை(\"அ\"))", "அறிவிப்பு_பட்டை()",
    };
    std::vector<std::pair<std::string, std::string>> units;
    // Some texts are chosen to break a C++ literal if they are copied carelessly: a backslash
    // before the closing quote, a backslash before an n in a path, and a backslash inside a colour
    // that is not valid hex. Others use sizes known only at run time, such as a variable or a
    // division of the screen's height.
    const std::pair<std::string, std::string> bodies[] = {
        {"image bare", "        படம்()"},
        {"image full",
         "        நெடுவரிசை(\n            படம்(பாதை: \"a.svg\", style_அகலம்: 50%, style_உயரம்: திரை_உயரம் வகு 2, வளைவு: ௮)\n"
         "            படம்(பாதை: \"b.GIF\", அகலம்: எண், உயரம்: 30, வளைவு: 4)\n"
         "            படம்(பாதை: \"c:\\\\x\\n.png\")\n        )"},
        {"avatar bare", "        வட்டபடம்()"},
        {"avatar full",
         "        கிடைவரிசை(\n            வட்டபடம்(style_அகலம்: 10%, பின்னணி: நிறம்.பச்சை, style_கரை_அளவு: ௨, "
         "கரை_நிறம்: \"#FF000080\", உரை(\"அ\\\\\"))\n"
         "            வட்டபடம்(style_வளைவு: 20, style_பின்னணி: \"#123456\", படம்(பாதை: \"p.png\"))\n        )"},
        {"tile bare", "        பட்டியல்_உருப்படி()"},
        {"tile handler block",
         "        பட்டியல்_உருப்படி(தலைப்பு: உரை(\"த\"), அழுத்தினால்(\n            அச்சிடு(\"x\")\n"
         "            அறிவிப்பு_பட்டை(செய்தி: \"ம\")\n        ))"},
        {"snack bar bare", "        அறிவிப்பு_பட்டை()"},
        {"snack bar in a handler",
         "        பொத்தான்(\"ச\", அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: எண் கூட்டு 1, பின்னணி: \"#A\\\\B\", காலம்: ௩௦௦௦, "
         "id: \"அ\", காட்சி_பெயர்: \"க\"))"},
    };
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit(body.second));
    // The second argument is program logic placed outside the widget. Here the callable is stored
    // in a variable first, and the handler only names that variable.
    units.emplace_back("snack bar kept in a variable",
                       widgetUnit("        பொத்தான்(\"ச\", அழுத்தினால்: அ)",
                                  "        அ = அறிவிப்பு_பட்டை(செய்தி: உரை(எண்))\n"));
    // The bar stands inside a function, so its message is the function's parameter and not a
    // global variable.
    units.emplace_back("snack bar as a statement of a function",
                       widgetUnit("        பொத்தான்(\"ச\", அழுத்தினால்: காட்டு(\"x\"))",
                                  "        செயல் காட்டு(செ):\n            அறிவிப்பு_பட்டை(செய்தி: செ)\n"));
    // Numbers the units in the order of slotKinds, starting at 0, so a failing name points to its
    // kind.
    int n = 0;
    for (const std::string& kind : slotKinds) {
        // One kind fills all four slots and also the snack bar's message. Repeating it within one
        // tile brings out names that clash, since widgets such as the image declare numbered
        // statics like img_1.
        const std::string tile = "        பட்டியல்_உருப்படி(முன்னணி: " + kind + ", தலைப்பு: " + kind +
                                 ", துணைத்_தலைப்பு: " + kind + ", பின்னணி_விட்ஜெட்: " + kind +
                                 ", அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: " + kind + "))";
        units.emplace_back("tile slots " + std::to_string(n++), widgetUnit(tile));
    }
    // The named bodies, the two units with logic and the eight tiles are all compiled through this
    // one call, so a unit added after it would go unchecked.
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
