// Process-wide state of the program: the variable store and the overlay and
// alert state of the user interface.
// kela-prelude: standalone begin
#include "02_web_text.cpp"
// kela-prelude: standalone end
std::map<std::string, std::any> global_vars;
std::map<std::string, std::string> g_inputErrors;
std::map<std::string, bool> g_kaatchi_nilai;
std::set<std::string> g_alert_names;
bool g_block_background_clicks = false;
bool g_inside_overlay = false;
std::any fn_return_value;
std::vector<std::function<void()>> g_overlays;

// Defined once the catalogue is in scope; the call tracker needs it first.
[[noreturn]] void ulvex_runtime_error(std::string code, std::string file, int line);

