// Web-only: the input and realtime-database bridges that page scripts call.
// They run from browser events and promise continuations, between frames; a
// failure in one must not throw into the calling script.
// kela-prelude: standalone begin
#include "08_input_state.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
void நகர்த்து(std::string id);

// The snapshot a database read is assembling; a fresh map when the entry holds
// none (an add that comes without its clear still has somewhere to go).
_UlvexMap& rtdb_temp_map();

// The bodies of the database reads under way, by the id the page's script
// hands back with the read's value.
extern std::map<int, std::function<void()>> g_rtdb_callbacks;
extern int g_rtdb_cb_counter;

// Shows the error being handled (22_web_errors.cpp).
void ulvex_report_web_error(const char* widget = nullptr);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
_UlvexMap& rtdb_temp_map() {
    std::any& entry = global_vars["_temp_rtdb"];
    if (entry.type() != typeid(_UlvexMap)) {
        entry = _UlvexMap();
    }
    return *std::any_cast<_UlvexMap>(&entry);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void set_input_value(const char* id, const char* val) {
    g_inputValues[id] = val;
}

EMSCRIPTEN_KEEPALIVE void clear_input_error(const char* id) {
    g_inputErrors[id] = "";
}

EMSCRIPTEN_KEEPALIVE void rtdb_clear_temp() {
    global_vars["_temp_rtdb"] = _UlvexMap();
}

EMSCRIPTEN_KEEPALIVE void rtdb_add_temp_str(const char* key, const char* val) {
    rtdb_temp_map()[key] = std::string(val);
}

EMSCRIPTEN_KEEPALIVE void rtdb_add_temp_num(const char* key, double val) {
    rtdb_temp_map()[key] = static_cast<long double>(val);
}

EMSCRIPTEN_KEEPALIVE void rtdb_add_temp_bool(const char* key, int val) {
    rtdb_temp_map()[key] = (val != 0);
}

EMSCRIPTEN_KEEPALIVE void rtdb_execute_callback(int id);

}  // extern "C"

std::map<int, std::function<void()>> g_rtdb_callbacks;
int g_rtdb_cb_counter = 0;

// A read body runs once: its id is gone before it runs, so an error inside it
// cannot leave the read registered. An exception it does not catch is shown
// on the console instead of unwinding into the database script; a run-time
// error that would end a console program shows its box.
extern "C" EMSCRIPTEN_KEEPALIVE void rtdb_execute_callback(int id) {
    auto callback = g_rtdb_callbacks.find(id);
    if (callback == g_rtdb_callbacks.end()) return;
    std::function<void()> body = std::move(callback->second);
    g_rtdb_callbacks.erase(callback);
    global_vars["தரவு"] = rtdb_temp_map();
    try {
        body();
    } catch (const std::exception& error) {
        std::cerr << "கெல-399: " << error.what() << std::endl;
    } catch (...) {
        ulvex_report_web_error();
    }
}
#endif
