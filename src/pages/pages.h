// What the generator asks of the web side: the one way from src/generator/
// into the page and widget code. Everything here writes to the context's
// output (widgets/context.h) and reaches the generator only through it.
#ifndef KELA_PAGES_PAGES_H
#define KELA_PAGES_PAGES_H

#include <string>
#include <vector>

#include "widgets/context.h"

struct Expression;
struct WebAppNode;

namespace pages {

// render_frame, from the head that every page block reads (the window size,
// the pointer, the text layer) through one block per web app, in order, to
// the frame's end.
void writeFrame(WidgetContext& context, const std::vector<const WebAppNode*>& apps);

// One web app's block of render_frame: it runs while its page is the current
// one, fills the window with the page's background, sets the tab's title and
// then draws the body.
void writePage(WidgetContext& context, const WebAppNode* app);

// A widget met where a statement stands (in a handler or a function rather
// than in a page body): it has no layout around it. `indent` is the
// statement's indentation.
void writeWidgetStatement(WidgetContext& context, const WidgetNode* widget, const std::string& indent);

// A snack bar met where a value stands: a callable that shows the bar each
// time it is called.
void writeSnackBarValue(WidgetContext& context, const WidgetNode* snackBar);

// The colour a head's background value names, as written (a text, a colour
// literal, or the colour word of நிறம்.<word>); a value of no colour kind
// gives the empty text, which names none. The canvas and the page's style
// sheet both paint it.
std::string headerColourWord(const Expression* value);

}  // namespace pages

#endif  // KELA_PAGES_PAGES_H
