// What a widget passes over without drawing or running it: a setting it does
// not have (a misspelt word among them), a value it reads only when written
// as a number, and a handler on an item of a bar, where only the bar's own
// handler runs. The build goes on; the user hears of each word at its line.
#ifndef KELA_WIDGETS_IGNORED_SETTINGS_H
#define KELA_WIDGETS_IGNORED_SETTINGS_H

#include <string>
#include <vector>

struct Statement;

struct IgnoredSetting {
    int line;
    std::string word;    // the setting as written
    std::string reason;  // why the widget passes it over
};

// The ignored settings of the widgets under `root` (a web app's body, or a
// widget), children and widgets given as values included, in the order
// written.
std::vector<IgnoredSetting> ignoredSettings(const Statement* root);

#endif  // KELA_WIDGETS_IGNORED_SETTINGS_H
