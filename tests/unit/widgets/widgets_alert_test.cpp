// The alert's emitted code: queued whole for the overlay pass, its box from
// the style words, its children laid from the box's corner, and every form
// of it and around it built with em++. How the prelude draws the box and
// clips its children: tests/unit/drawing/prelude_widgets_test.cpp.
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
        {"default corner, shadow and white", "", "static const UlvexAlertStyle kAlert = {};"},
        {"default size", "", "const UlvexAlert alert = ulvex_alert(kAlert, 400.000f, 280.000f, winWidth, winHeight);"},
        {"width in percent of the window", "எச்சரிக்கை_பாணி(அகலம்: 50%)",
         "ulvex_alert(kAlert, (winWidth * 0.500000f), 280.000f,"},
        {"height in percent of the window", "எச்சரிக்கை_பாணி(உயரம்: 50%)",
         "ulvex_alert(kAlert, 400.000f, (winHeight * 0.500000f),"},
        {"width kept off the window's edge by the prelude", "எச்சரிக்கை_பாணி(அகலம்: 2000)",
         "ulvex_alert(kAlert, 2000.0f, 280.000f, winWidth, winHeight);"},
        {"corner in Tamil digits", "எச்சரிக்கை_பாணி(வளைவு: ௨௦)", "kAlert = {20.0f};"},
        {"no shadow", "எச்சரிக்கை_பாணி(நிழல்: 0)", "kAlert = {16.0f, 0.0f};"},
        {"colour word", "எச்சரிக்கை_பாணி(பின்னணி: \"கருப்பு\")", "kAlert = {16.0f, 8.0f, {0, 0, 0}};"},
        {"colour alpha ignored", "எச்சரிக்கை_பாணி(பின்னணி: \"#FF000010\")", "kAlert = {16.0f, 8.0f, {255, 0, 0}};"},
    };
    for (const auto& c : cases) {
        const std::string frame = alertFrame(c.items);
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 3000);
    }
    // A width that is no size keeps the default.
    EXPECT_NE(alertFrame("எச்சரிக்கை_பாணி(அகலம்: \"abc\")").find("ulvex_alert(kAlert, 400.000f,"), std::string::npos);
}

TEST(AlertWidget, EveryChildStartsAtTheBoxCornerWithTheBoxSize) {
    const std::string frame = alertFrame(
        "நெடுவரிசை(இடைவெளி: 0)(உரை(\"அ\")), பொத்தான்(\"ஆ\")");
    EXPECT_EQ(countOf(frame, "if (UlvexSpot* spot = ulvex_alert_spot(alert)) {"), 2u) << frame.substr(0, 6000);
    EXPECT_EQ(countOf(frame, "float forcedW = spot->w, forcedH = spot->h;"), 2u);
    // The column moves the box's cursor, which the next child starts afresh.
    EXPECT_NE(frame.find("spot->y = col.y + col.viewH;"), std::string::npos);
    EXPECT_NE(frame.find("ulvex_button_place(kButton, spot->x, spot->y, forcedW, forcedH);"), std::string::npos);
    // The box is open (the page dimmed, the clip set) before any child, and
    // closed after the last.
    EXPECT_LT(frame.find("ulvex_alert("), frame.find("ulvex_alert_spot(alert)"));
    EXPECT_GT(frame.find("ulvex_alert_close(alert);"), frame.find("ulvex_button_place"));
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
