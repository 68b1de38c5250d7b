// The runtime: the C++ shipped into every generated program, as the text
// that every generated translation unit starts with.
//
// It is written as numbered section files, each real C++, in three folders
// by whom they serve:
//   common/   every program: headers, values, errors, the library, the page
//             being shown, the program's own values (placed last)
//   console/  the console program's main and the thread it runs on
//   web/      web apps: text layer, inputs, bridges to page scripts, the
//             realtime database, frames, widgets' shared drawing, the
//             browser's main
// They are joined in the order of their numbers, whatever their folder
// (cmake/prelude_sections.cmake), by embed_prelude.cpp at build time into
// this library; prelude_text.cpp fills in one program's values. The web
// folder also holds the headers that the compiler's widgets share with it
// (kind_*.h, a kind group's fixed sizes and default colours), which the
// sections inline; widget_calls.h declares the functions widgets call.
//
// Names: the prefix says whose a name is.
//   fn_      what the language offers a program: its values' operations and
//            its library (fn_any_to_string, fn_compare_any); the generator
//            gives a program's own functions this prefix too
//   ulvex_   the runtime's own parts, which generated code and other
//            sections call (ulvex_switch, ulvex_place_input); its types are
//            Ulvex..., its enumerators ULVEX_..., its constants kUlvex...
// The names that the bridges to the page's scripts and the easing curves
// have always had (drawFixedText, key_callback, easeInCubic,
// rtdb_add_temp_str, kela_rtdb_connect) stay as they are; every new name
// follows the rule.
#ifndef KELA_RUNTIME_PRELUDE_TEXT_H
#define KELA_RUNTIME_PRELUDE_TEXT_H

#include <string>
#include <string_view>

// The raw prelude, with its two placeholders still in it (both in its last
// part, after the shared one).
std::string_view preludeText();

// The prelude's first section alone: the standard headers, with which the
// tool folder's precompiled header is made.
std::string_view preludeHeadersText();

// The prelude up to the program's own values, inside its include guard: the
// same text for every program, with which the tool folder's precompiled
// prelude is made. A unit compiled after that skips its own copy.
std::string_view preludeSharedText();

// Placeholders inside the raw prelude, each written with its double quotes,
// so that every section file stays valid C++ on its own. They are replaced by
// C++ string literals of the start page and of the source file name.
inline constexpr std::string_view kStartPagePlaceholder = "\"@@KELA_START_PAGE@@\"";
inline constexpr std::string_view kSourceFilePlaceholder = "\"@@KELA_SOURCE_FILE@@\"";

// The prelude with both placeholders filled in.
std::string renderPrelude(const std::string& startPage, const std::string& fileName);

#endif  // KELA_RUNTIME_PRELUDE_TEXT_H
