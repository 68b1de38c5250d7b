// Process-wide state of the program: the variable store and the overlay and
// alert state of the user interface.
// kela-prelude: standalone begin
#include "../web/02_web_text.cpp"
// kela-prelude: standalone end
extern std::map<std::string, std::any> global_vars;
extern std::map<std::string, std::string> g_inputErrors;
extern std::map<std::string, bool> g_kaatchi_nilai;
extern std::set<std::string> g_alert_names;
extern bool g_block_background_clicks;
extern bool g_inside_overlay;
extern std::any fn_return_value;
extern std::vector<std::function<void()>> g_overlays;

// The prelude's definitions (functions that are not inline, and variables)
// are left out of a program built with KELA_PRELUDE_PREBUILT: the tool
// folder's prelude object holds them, compiled once with optimisation. So do
// the inline helpers that only those definitions call: every template an
// inline function uses is instantiated again in each unit that sees it,
// called or not, and a program's part should pay for its own code only. The
// few that hold values of one program (its source file, its start page) are
// left out of that object instead (KELA_PRELUDE_OBJECT).
#ifndef KELA_PRELUDE_PREBUILT
std::map<std::string, std::any> global_vars;
std::map<std::string, std::string> g_inputErrors;
std::map<std::string, bool> g_kaatchi_nilai;
std::set<std::string> g_alert_names;
bool g_block_background_clicks = false;
bool g_inside_overlay = false;
std::any fn_return_value;
std::vector<std::function<void()>> g_overlays;
#endif

// Defined once the catalogue is in scope; the call tracker needs it first.
[[noreturn]] void ulvex_runtime_error(std::string code, std::string file, int line);

