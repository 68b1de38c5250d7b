// The parts of the unit that only web apps have, as the layout writes them:
// their database and definition sections in init_globals, and the ending
// (render_frame with one block per page, the function table, the web main).
#ifndef KELA_GENERATOR_WEB_APP_WRITER_H
#define KELA_GENERATOR_WEB_APP_WRITER_H

#include <sstream>
#include <string>

class Generator;
struct LogicBlockNode;
struct Program;

// The program has a top-level web app: it is built for the browser.
bool isWebProgram(const Program& program);

// The page g_currentPage starts on: the last web-app header marked as the
// start page, else the first that names its page, else "home".
std::string findStartPage(const Program& program);

// Writes into the generator's output and has the generator translate the
// statements of the definition sections.
class WebAppWriter {
public:
    explicit WebAppWriter(Generator& generator);

    // init_globals' body: every database section, then every logic section.
    void sections();
    // A web app's definition section.
    void logic(const LogicBlockNode* logic);
    // render_frame with its page blocks, the frame's end and the web main.
    void ending();

private:
    void functionTable();

    Generator& generator;
    std::stringstream& out;
};

#endif  // KELA_GENERATOR_WEB_APP_WRITER_H
