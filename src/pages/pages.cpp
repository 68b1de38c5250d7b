// One block of render_frame per web app: it runs while its page is the current
// one, fills the window with the page's background, sets the tab's title and
// then draws the body. Also the widgets met where a statement or a value
// stands.
#include "pages/pages.h"

#include <string>

#include "cpp_text/cpp_literal.h"
#include "cpp_text/translation_text.h"
#include "pages/named_files.h"
#include "parser/ast_web.h"
#include "parser/widget_words.h"
#include "widgets/colours.h"
#include "widgets/widgets.h"

namespace {

const Expression* headerProperty(const WidgetNode* header, const char* name) {
    if (header == nullptr) return nullptr;
    auto found = header->properties.find(name);
    return found == header->properties.end() ? nullptr : found->second.get();
}

// The bytes of a background video are read once per page from the virtual
// file system into an object URL of their own, kept by page number, so that
// each page shows its own video whenever it becomes current.
const char* const kLoadVideo = R"CPP(            EM_ASM({
                var urls = window.ulvexVideoUrls || (window.ulvexVideoUrls = {});
                try {
                    var bytes = FS.readFile(UTF8ToString($0));
                    urls[$1] = URL.createObjectURL(new Blob([bytes], {type: 'video/mp4'}));
                } catch (e) {
                    urls[$1] = '';
                    console.error("காணொளி பிழை:", e);
                }
            }, vPath.c_str(), )CPP";

// The one video element lies behind the transparent canvas. Success is told
// only once the element has decoded data, so a file that is no video reports
// the error alone. A page whose video could not be read shows none rather
// than the previous page's.
const char* const kShowVideo = R"CPP(        EM_ASM({
            if (window.ulvexVideoShown === $0) return;
            window.ulvexVideoShown = $0;
            var url = (window.ulvexVideoUrls || {})[$0];
            var video = document.getElementById('ulvexVideo');
            if (!url) {
                if (video) { video.removeAttribute('src'); video.load(); }
                return;
            }
            if (!video) {
                video = document.createElement('video');
                video.id = 'ulvexVideo';
                video.style.position = 'fixed';
                video.style.top = '0';
                video.style.left = '0';
                video.style.width = '100vw';
                video.style.height = '100vh';
                video.style.objectFit = 'cover';
                video.style.zIndex = '-1';
                video.muted = true;
                video.autoplay = true;
                video.loop = true;
                video.playsInline = true;
                video.addEventListener('loadeddata', function() {
                    console.log("காணொளி வெற்றிகரமாக லோட் செய்யப்பட்டது!");
                });
                video.addEventListener('error', function() {
                    console.error("காணொளி பிழை:", (video.error && video.error.message) || 'MediaError');
                });
                document.body.appendChild(video);
            }
            video.src = url;
        }, )CPP";

}  // namespace

namespace pages {

std::string headerColourWord(const Expression* value) {
    if (auto* text = as<StringLiteral>(value)) return decodeTextLiteral(text->value);
    if (auto* colour = as<ColorExpression>(value)) {
        return decodeTextLiteral(colour->isHex ? colour->hexValue : colour->colorName);
    }
    if (auto* member = as<GetExpression>(value)) return member->member.value;
    return "";
}

}  // namespace pages

namespace {

// What the page's head names is checked before any of its code is written,
// so that a refused page leaves no half-written block behind.
void checkPage(WidgetContext& context, const WebAppNode* app, const WidgetNode* header) {
    // The build's file packager carries only files of the program's folder,
    // so a path that leaves it, or a link there to a file elsewhere, is
    // refused before a video is opened below.
    for (const NamedFile& file : namedFiles(app)) {
        if (!staysInFolder(file.path, context.programFolder)) {
            context.பிழை("கெல-342", file.line, file.path);
        }
    }

    // The page's style sheet receives this text: anything but a colour there
    // could restyle or hide the page.
    if (const Expression* colour = headerProperty(header, word::kBackground)) {
        const std::string word = pages::headerColourWord(colour);
        if (pageColourText(word).empty()) context.பிழை("கெல-362", context.lineOf(colour), "'" + word + "'");
    }

    // A video's path written out must name a file now; one computed at run
    // time can only fail in the browser.
    if (auto* path = as<StringLiteral>(headerProperty(header, word::kBackgroundVideo))) {
        const std::string file = decodeTextLiteral(path->value);
        if (!videoOpens(file, context.programFolder)) {
            context.பிழை("கெல-254", context.lineOf(path),
                         "ஊடகப் பிழை: காணொளியின் முகவரி சரியாக இல்லை (" + file + ")");
        }
    }
}

}  // namespace

namespace pages {

void writePage(WidgetContext& context, const WebAppNode* app) {
    std::ostream& out = context.out;
    const WidgetNode* header = as<WidgetNode>(app->header.get());
    checkPage(context, app, header);

    // The name as செல்க receives it: the text's escapes decoded, like the
    // start page that g_currentPage begins with.
    std::string page = "home";
    if (auto* name = as<StringLiteral>(headerProperty(header, word::kPage))) {
        page = decodeTextLiteral(name->value);
    }

    out << "    if (g_currentPage == " << cppStringLiteral(page) << ") {\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, 0, 0, winWidth, winHeight);\n";
    out << "        bool bgSet = false;\n";

    // The canvas covers the style sheet's colour, so it paints the same one.
    const Expression* colour = headerProperty(header, word::kBackground);
    const std::string checkedColour = colour ? pageColourText(headerColourWord(colour)) : "";
    if (!checkedColour.empty()) {
        out << "        nvgFillColor(vg, " << nvgRGBAfText(pageCanvasColour(checkedColour)) << ");\n";
        out << "        nvgFill(vg);\n";
        out << "        bgSet = true;\n";
    }

    // Loaded on the page's first frame and never again: a failed load leaves
    // the handle at 0, and the colour or the grey shows instead.
    if (const Expression* picture = headerProperty(header, word::kBackgroundImage)) {
        out << "        static int bgImgHandle = -1;\n";
        out << "        if (bgImgHandle == -1) {\n";
        out << "            std::string bgPath = fn_any_to_string(" << context.anyText(picture) << ");\n";
        out << "            bgImgHandle = nvgCreateImage(vg, bgPath.c_str(), 0);\n";
        out << "        }\n";
        out << "        if (bgImgHandle > 0) {\n";
        out << "            NVGpaint imgPaint = nvgImagePattern(vg, 0, 0, winWidth, winHeight, 0.0f, bgImgHandle, "
               "1.0f);\n";
        out << "            nvgBeginPath(vg);\n";
        out << "            nvgRect(vg, 0, 0, winWidth, winHeight);\n";
        out << "            nvgFillPaint(vg, imgPaint);\n";
        out << "            nvgFill(vg);\n";
        out << "            bgSet = true;\n";
        out << "        }\n";
    }

    if (const Expression* video = headerProperty(header, word::kBackgroundVideo)) {
        const int number = ++context.videoPageCount;
        const std::string loaded = "videoInit_" + std::to_string(number);
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "        static bool " << loaded << " = false;\n";
        out << "        if (!" << loaded << ") {\n";
        out << "            std::string vPath = fn_any_to_string(" << context.anyText(video) << ");\n";
        out << kLoadVideo << number << ");\n";
        out << "            " << loaded << " = true;\n";
        out << "        }\n";
        out << kShowVideo << number << ");\n";
        out << "        nvgFillColor(vg, nvgRGBA(0, 0, 0, 0));\n";
        out << "        bgSet = true;\n";
        out << "#endif\n";
    }

    // Only when nothing else applied: a second fill over a translucent colour
    // would deepen it.
    out << "        if (!bgSet) {\n";
    out << "            nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";

    if (const Expression* title = headerProperty(header, word::kPageTitle)) {
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "        ulvex_set_title(fn_any_to_string(" << context.anyText(title) << "));\n";
        out << "#endif\n";
    }

    if (auto* root = as<WidgetNode>(app->body.get())) {
        widgets::emitWidget(context, root, "0.0f", "0.0f");
    }
    out << "    }\n";
}

void writeWidgetStatement(WidgetContext& context, const WidgetNode* widget, const std::string& indent) {
    std::ostream& out = context.out;
    if (widget->kind == word::kText) {
        auto text = widget->properties.find(word::kText);
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "    drawFixedText(50, 50, ";
        if (text != widget->properties.end() && text->second) {
            out << "fn_any_to_string(" << context.anyText(text->second.get()) << ").c_str()";
        } else {
            out << "\"\"";
        }
        out << ", \"black\", 20.0, \"left\");\n";
        out << "#endif\n";
    } else if (widget->kind == word::kColumn) {
        // Its children as the statements they are.
        for (const StatementPtr& child : widget->children) {
            if (child) context.writeStatement(child.get());
        }
    } else if (widget->kind == word::kSnackBar) {
        // Shown when the statement runs.
        out << indent;
        writeSnackBarValue(context, widget);
        out << "();\n";
    }
    // Any other kind, a button among them, writes nothing here.
}

void writeSnackBarValue(WidgetContext& context, const WidgetNode* snackBar) {
    widgets::snackBarValue(context, snackBar);
}

}  // namespace pages
