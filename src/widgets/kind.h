// One widget kind described in one place: its words, the settings it reads
// and the kind of value each takes, its box until the program sizes it, how
// it is measured while generating and in the frame, and how its code is
// written. Every table of kinds is a look-up here: the generator of a word
// (kindGenerator), the estimated width and height (widgets/metrics.h), the
// drawn width and height (widgets/drawn_width.h, widgets/drawn_height.h) and
// the settings a widget is checked against (widgets/ignored_settings.h), so
// that a setting a kind reads and the warning for a word it does not read
// come from the same row.
//
// Each description stands at the end of its kind's file (the kinds without
// a file of their own in spaces.cpp and page.cpp). A default that the kind's
// code and its measures share is read from the description, not written
// again.
#ifndef KELA_WIDGETS_KIND_H
#define KELA_WIDGETS_KIND_H

#include <initializer_list>
#include <string>

#include "widgets/drawn_size.h"
#include "widgets/widgets.h"

namespace widgets {

// How a kind takes a setting's value.
enum class SettingValue {
    Any,          // any value: the kind makes what it can of it
    WholeNumber,  // only a whole number written as such; anything else is passed over
};

// A word a kind reads among its settings. The words every kind carries (its
// text, visibility name, id and animation) and the style block's words are
// not listed.
struct KindSetting {
    const char* word;
    SettingValue value = SettingValue::Any;
    // The number it stands for while not written, where the kind's code
    // reads one from here; 0 otherwise.
    float byDefault = 0;
};

struct KindDescription;

// Its size while generating, from the syntax tree alone (widgets/metrics.h).
// The common ones are metric_lookup.h's.
using EstimatedSize = float (*)(const KindDescription& kind, const WidgetNode& widget);
// Its size as frame code (widgets/drawn_width.h, widgets/drawn_height.h).
using DrawnMeasure = DrawnSize (*)(WidgetContext& g, const WidgetNode* widget);

// Where a widget of the kind stands among its parent's children.
enum class KindPlacement {
    InPlace,            // at the place its parent gives it, in the room it is measured at
    MovesParentCursor,  // the same, and it moves its parent's cursor below itself
    OverThePage,        // drawn over the whole page: it takes no room, and while shown blocks the page
    AsValue,            // a value the program calls: nothing is drawn, recorded or hidden in place
};

struct KindDescription {
    // The word a program writes, and another spelling of it or null.
    const char* word;
    const char* otherWord;
    std::initializer_list<KindSetting> settings;
    // Its size until the program sizes it, the one default its code and
    // its measures share; 0 for a kind sized by what it holds.
    float boxWidth;
    float boxHeight;
    // Null measures 0.
    EstimatedSize width;
    EstimatedSize height;
    // Null: the estimate, written as a constant.
    DrawnMeasure drawnWidth;
    DrawnMeasure drawnHeight;
    // Null: nothing beyond the widget's id block and guard.
    KindGenerator generate;
    KindPlacement placement = KindPlacement::InPlace;
};

// The description of a kind word; null for a word that is no kind of its
// own (a style block), which nothing measures, draws or checks.
const KindDescription* describedKind(const std::string& word);

// The placement of a kind word; in place for a word that is no kind.
KindPlacement placementOf(const std::string& word);

// The setting row of `word` in a description; null when the kind does not
// read it.
const KindSetting* settingOf(const KindDescription& kind, const std::string& word);
// The default of a setting the kind reads; 0 for one it does not.
float settingDefault(const KindDescription& kind, const char* word);

// The descriptions, each at the end of its kind's file.
extern const KindDescription kTextKind;
extern const KindDescription kButtonKind;
extern const KindDescription kTextButtonKind;
extern const KindDescription kCheckBoxKind;
extern const KindDescription kRadioKind;
extern const KindDescription kSwitchKind;
extern const KindDescription kSliderKind;
extern const KindDescription kDropdownKind;
extern const KindDescription kImageKind;
extern const KindDescription kCircleImageKind;
extern const KindDescription kDividerKind;
extern const KindDescription kSpinnerKind;
extern const KindDescription kProgressBarKind;
extern const KindDescription kInfoBarKind;
extern const KindDescription kAlertKind;
extern const KindDescription kSnackBarKind;
extern const KindDescription kCardKind;
extern const KindDescription kBottomBarKind;
extern const KindDescription kTabBarKind;
extern const KindDescription kBottomItemKind;
extern const KindDescription kTabItemKind;
extern const KindDescription kPageKind;
extern const KindDescription kExpandedKind;
extern const KindDescription kFlexibleKind;
extern const KindDescription kSpacerKind;
extern const KindDescription kGapKind;
extern const KindDescription kStackKind;
extern const KindDescription kColumnKind;
extern const KindDescription kRowKind;
extern const KindDescription kWrapKind;
extern const KindDescription kContainerKind;
extern const KindDescription kListViewKind;
extern const KindDescription kGridViewKind;
extern const KindDescription kPaddingKind;
extern const KindDescription kTextFieldKind;
extern const KindDescription kPasswordFieldKind;
extern const KindDescription kSearchBarKind;
extern const KindDescription kSearchFieldKind;
extern const KindDescription kListTileKind;

}  // namespace widgets

#endif  // KELA_WIDGETS_KIND_H
