// The alert's emitted code: queued whole for the overlay pass, its box from
// the style words, its children laid from the box's corner, and every form
// of it and around it built with em++.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

std::string alertFrame(const std::string& items) {
    return frameCode(widgetUnit("        எச்சரிக்கை(" + items + ")"));
}

TEST(AlertWidget, IsQueuedWholeForTheOverlayPassBehindItsGuard) {
    const std::string frame = alertFrame("காட்சி_பெயர்: \"திற\", பொத்தான்(\"மூடு\")");
    const std::size_t guard = frame.find(
        "if (global_vars.count(\"திற\") && (global_vars[\"திற\"].type() == typeid(bool)");
    const std::size_t queued = frame.find("g_overlays.push_back([=]() mutable {");
    ASSERT_NE(guard, std::string::npos) << frame.substr(0, 3000);
    ASSERT_NE(queued, std::string::npos);
    EXPECT_LT(guard, queued);
    // Nothing is drawn between the guard and the queue.
    EXPECT_EQ(frame.substr(guard, queued - guard).find("nvg"), std::string::npos);
    EXPECT_EQ(countOf(frame, "g_alert_names.insert(\"திற\");"), 1u);

    // Without a name it has no guard and blocks nothing.
    const std::string unnamed = alertFrame("பொத்தான்(\"மூடு\")");
    EXPECT_EQ(unnamed.find("g_alert_names.insert"), std::string::npos);
    EXPECT_NE(unnamed.find("g_overlays.push_back"), std::string::npos);
}

TEST(AlertWidget, BoxFromItsStyleWords) {
    const struct {
        const char* name;
        std::string items;
        const char* present;
    } cases[] = {
        {"default width", "", "float W = 400.0f;\n        float H = 280.0f;"},
        {"default corner and shadow", "", "float R = 16.0f;\n        float S = 8.0f;"},
        {"default fill is white and opaque", "", "nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));"},
        {"width in percent of the window", "எச்சரிக்கை_பாணி(அகலம்: 50%)", "W = (winWidth * 0.500000f);"},
        {"height in percent of the window", "எச்சரிக்கை_பாணி(உயரம்: 50%)", "H = (winHeight * 0.500000f);"},
        {"width kept off the window's edge", "எச்சரிக்கை_பாணி(அகலம்: 2000)", "W = 2000.0f;"},
        {"corner in Tamil digits", "எச்சரிக்கை_பாணி(வளைவு: ௨௦)", "float R = 20.0f;"},
        {"no shadow", "எச்சரிக்கை_பாணி(நிழல்: 0)", "float S = 0.0f;"},
        {"colour word", "எச்சரிக்கை_பாணி(பின்னணி: \"கருப்பு\")", "nvgFillColor(vg, nvgRGBA(0, 0, 0, 255));"},
        {"colour alpha ignored", "எச்சரிக்கை_பாணி(பின்னணி: \"#FF000010\")", "nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));"},
        {"centred", "", "float alertX = (winWidth - W) / 2;\n        float alertY = (winHeight - H) / 2;"},
    };
    for (const auto& c : cases) {
        const std::string frame = alertFrame(c.items);
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 3000);
    }
    // A width that is no size keeps the default.
    EXPECT_EQ(alertFrame("எச்சரிக்கை_பாணி(அகலம்: \"abc\")").find("        W = \""), std::string::npos);
}

TEST(AlertWidget, EveryChildStartsAtTheBoxCornerWithTheBoxSize) {
    const std::string frame = alertFrame(
        "நெடுவரிசை(இடைவெளி: 0)(உரை(\"அ\")), பொத்தான்(\"ஆ\")");
    EXPECT_EQ(countOf(frame, "alertX = boxLeft; alertY = boxTop;"), 2u) << frame.substr(0, 6000);
    EXPECT_EQ(countOf(frame, "float forcedW = W, forcedH = H;"), 2u);
    // The column moves the box's cursor, which the next child resets.
    EXPECT_NE(frame.find("alertY = colY + colH;"), std::string::npos);
    EXPECT_NE(frame.find("ulvex_button_place(kButton, alertX, alertY);"), std::string::npos);
    EXPECT_NE(frame.find("g_currentClipX = alertClipX;"), std::string::npos);
    // The page's own elements and the text layer are dimmed before any child.
    EXPECT_LT(frame.find("ulvexAlertPane"), frame.find("alertX = boxLeft;"));
    EXPECT_LT(frame.find("rgba(0,0,0,0.63)"), frame.find("alertX = boxLeft;"));
}

TEST(AlertWidget, EveryFormCompilesWithEmscripten) {
    const std::string full = "காட்சி_பெயர்: \"திற\", எச்சரிக்கை_பாணி(அகலம்: 50%, உயரம்: ௩௦௦, வளைவு: ௮, நிழல்: 0, "
                             "பின்னணி: \"#202020\")";
    // Every kind that moves its parent's cursor, overlays inside the box
    // (a drop-down, another alert) and kinds that react in the overlay pass.
    const std::string children =
        "நெடுவரிசை(இடைவெளி: 0)(உரை(\"அ\")), மடிப்பு(உரை(\"ஆ\")), கடவுமறை(அடையாளம்: \"க\"), "
        "தத்தல்(தத்தல்_உருப்படி(\"இ\")), உரைபெட்டி(அடையாளம்: \"உ\"), பொத்தான்(\"ஈ\"), "
        "பட்டியல்_உருப்படி(தலைப்பு: உரை(\"உ\")), கீழ்வரி(உருப்படிகள்: [\"அ\", \"ஆ\"]), "
        "எச்சரிக்கை(காட்சி_பெயர்: \"உள்\", பொத்தான்(\"ஊ\")), அட்டை(உரை(\"எ\"))";
    const std::string alert = "எச்சரிக்கை(காட்சி_பெயர்: \"திற\", உரை(\"அ\"))";
    const std::pair<std::string, std::string> bodies[] = {
        {"bare", "        எச்சரிக்கை()"},
        {"styled", "        எச்சரிக்கை(" + full + ")"},
        {"every child kind", "        எச்சரிக்கை(" + full + ", " + children + ")"},
        {"in a column", "        நெடுவரிசை(இடைவெளி: 0)(" + alert + ", உரை(\"ஆ\"))"},
        {"in a row", "        கிடைவரிசை(இடைவெளி: 0)(" + alert + ")"},
        {"in a stack, container, card and padding",
         "        அடுக்கி(பெட்டி(அட்டை(உள்_இவெ(அளவு: 8)(" + alert + "))))"},
        {"in a grid, wrap and list view", "        பட்டியல்_காட்சி(கட்டம்_காட்சி()(மடிப்பு(" + alert + ")))"},
        {"in list tile and text field slots",
         "        நெடுவரிசை(இடைவெளி: 0)(பட்டியல்_உருப்படி(முன்னணி: " + alert + ", தலைப்பு: " + alert +
             "), உரைபெட்டி(முன்னணி: " + alert + "))"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit(body.second));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
