// The page facts of a web app's head and of the files it names.
#include "pages/page_facts.h"

#include "cpp_text/translation_text.h"
#include "pages/pages.h"
#include "parser/ast_web.h"
#include "parser/widget_words.h"
#include "widgets/colours.h"

namespace {

// Endings in any case: a picture named "A.PNG" or "B.GIF" is drawn from the
// program's file system as much as one in small letters.
bool preloadedByEnding(const std::string& path) {
    static const char* const endings[] = {".png", ".jpg", ".jpeg", ".gif", ".svg", ".mp4",
                                          ".ttf", ".otf", ".woff", ".woff2"};
    std::string lower = path;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (const std::string ending : endings) {
        if (lower.size() >= ending.size() && lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    }
    return false;
}

// The head's text for `key` when no earlier head gave one: a string
// literal's text or a colour's hex text or name, as written. A value of
// another kind leaves it to a later head.
void takeFirst(const WidgetNode& head, const char* key, std::optional<std::string>& value) {
    if (value) return;
    auto entry = head.properties.find(key);
    if (entry == head.properties.end()) return;
    if (auto* text = as<StringLiteral>(entry->second.get())) value = text->value;
    if (auto* colour = as<ColorExpression>(entry->second.get()))
        value = colour->isHex ? colour->hexValue : colour->colorName;
}

void addFile(const NamedFile& file, PageFacts& facts) {
    if (file.path.empty()) return;
    switch (file.use) {
        case FileUse::BackgroundPicture: facts.preloads.insert(file.path); return;
        case FileUse::BackgroundVideo: facts.backgroundVideos.insert(file.path); return;
        case FileUse::Picture: facts.pictures.push_back(file); break;
        case FileUse::Icon:
        case FileUse::Font: break;
    }
    if (preloadedByEnding(file.path)) facts.preloads.insert(file.path);
}

}  // namespace

void addPageFacts(const WebAppNode& app, PageFacts& facts) {
    if (auto* head = as<WidgetNode>(app.header.get())) {
        takeFirst(*head, word::kPageTitle, facts.title);
        takeFirst(*head, word::kIcon, facts.icon);
        // Only a checked colour reaches the style sheet; the generator has
        // refused any other text already.
        auto background = head->properties.find(word::kBackground);
        if (!facts.background && background != head->properties.end()) {
            const std::string word = pages::headerColourWord(background->second.get());
            if (!word.empty()) facts.background = pageColourText(word);
        }
    }
    for (const NamedFile& file : namedFiles(&app)) addFile(file, facts);
    for (IgnoredSetting& setting : ignoredSettings(app.body.get())) facts.ignoredSettings.push_back(std::move(setting));
}

std::vector<const WebAppNode*> topLevelWebApps(const Program& program) {
    std::vector<const WebAppNode*> apps;
    for (const StatementPtr& statement : program.statements) {
        if (auto* app = as<WebAppNode>(statement.get())) apps.push_back(app);
    }
    return apps;
}
