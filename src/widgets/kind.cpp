// The described kinds, by their words.
#include "widgets/kind.h"

namespace widgets {

namespace {

// Holds addresses, so each description stays in its own kind's file. One left out of this table is
// not found by describedKind, and placementOf then answers InPlace whatever placement it declares.
const KindDescription* const kDescribed[] = {
    &kTextKind,        &kButtonKind,      &kTextButtonKind,    &kCheckBoxKind,   &kRadioKind,
    &kSwitchKind,      &kSliderKind,      &kDropdownKind,      &kImageKind,      &kCircleImageKind,
    &kDividerKind,     &kSpinnerKind,     &kProgressBarKind,   &kInfoBarKind,    &kAlertKind,
    &kSnackBarKind,    &kCardKind,        &kBottomBarKind,     &kTabBarKind,     &kBottomItemKind,
    &kTabItemKind,     &kPageKind,        &kExpandedKind,      &kFlexibleKind,   &kSpacerKind,
    &kGapKind,         &kStackKind,       &kColumnKind,        &kRowKind,        &kWrapKind,
    &kContainerKind,   &kListViewKind,    &kGridViewKind,      &kPaddingKind,    &kTextFieldKind,
    &kPasswordFieldKind, &kSearchBarKind, &kSearchFieldKind,   &kListTileKind,
};

}  // namespace

const KindDescription* describedKind(const std::string& word) {
    for (const KindDescription* kind : kDescribed) {
        // The null test must come first, since a std::string cannot be compared with a null
        // pointer. The first match in table order wins.
        if (word == kind->word || (kind->otherWord != nullptr && word == kind->otherWord)) return kind;
    }
    return nullptr;
}

KindPlacement placementOf(const std::string& word) {
    const KindDescription* kind = describedKind(word);
    return kind == nullptr ? KindPlacement::InPlace : kind->placement;
}

// The pointer leads into the description's own list, so it must not outlive that description.
const KindSetting* settingOf(const KindDescription& kind, const std::string& word) {
    for (const KindSetting& setting : kind.settings) {
        if (word == setting.word) return &setting;
    }
    return nullptr;
}

// 0 can also mean a row without a default: for kListTileKind the corner radius gives kBase.radius,
// but the width gives 0, its default being boxWidth.
float settingDefault(const KindDescription& kind, const char* word) {
    const KindSetting* setting = settingOf(kind, word);
    return setting == nullptr ? 0.0f : setting->byDefault;
}

}  // namespace widgets
