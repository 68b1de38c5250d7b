// The realtime database: the JSON text of the values a program writes, and
// (web only) the page-wide connection and the four operations.
//
// Paths, keys, values and configuration texts reach the browser only as
// arguments of the functions below, never as script text, so no quote, line
// break or "</script>" in them can change what runs.
// kela-prelude: standalone begin
#include "../common/14_values.cpp"
// kela-prelude: standalone end
#include <cmath>
#include <cstdio>

std::string fn_rtdb_json_string(const std::string& text);
std::string fn_rtdb_json_number(long double value);
std::string fn_rtdb_json_scalar(const std::any& val);
std::string fn_rtdb_json(const std::any& val);

#ifndef KELA_PRELUDE_PREBUILT
// A text as a JSON string: quotes, backslashes and control bytes escaped,
// every other byte (UTF-8 included) as it is.
std::string fn_rtdb_json_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The shortest decimal that reads back as the same double; JSON has no
// infinities or NaN, so those become null.
std::string fn_rtdb_json_number(long double value) {
    const double number = static_cast<double>(value);
    if (!std::isfinite(number)) return "null";
    char text[40];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, number);
        if (std::strtod(text, nullptr) == number) break;
    }
    return text;
}

// A program value as JSON: numbers as numbers, texts and characters as
// strings, truth values as true/false, lists as arrays, maps as objects.
// Anything else is written as its text.
std::string fn_rtdb_json_scalar(const std::any& val) {
    if (!val.has_value()) return "null";
    if (const long long* p = std::any_cast<long long>(&val)) return std::to_string(*p);
    if (const int* p = std::any_cast<int>(&val)) return std::to_string(*p);
    if (const long double* p = std::any_cast<long double>(&val)) return fn_rtdb_json_number(*p);
    if (const double* p = std::any_cast<double>(&val)) return fn_rtdb_json_number(*p);
    if (const bool* p = std::any_cast<bool>(&val)) return *p ? "true" : "false";
    if (const std::string* p = std::any_cast<std::string>(&val)) return fn_rtdb_json_string(*p);
    if (const _UlvexChar* p = std::any_cast<_UlvexChar>(&val)) return fn_rtdb_json_string(p->val);
    if (const char* p = std::any_cast<char>(&val)) return fn_rtdb_json_string(std::string(1, *p));
    return fn_rtdb_json_string(fn_any_to_string(val));
}

std::string fn_rtdb_json(const std::any& val) {
    return fn_render_nested(val, fn_rtdb_json_scalar,
                            [](const std::string& key) { return fn_rtdb_json_string(key) + ": "; });
}
#endif

#ifdef __EMSCRIPTEN__
void fn_rtdb_connect(const char* apiKey, const char* authDomain, const char* databaseURL,
                     const char* projectId, const char* storageBucket, const char* messagingSenderId,
                     const char* appId, const char* sdkFolder);
void fn_rtdb_insert(const std::string& path, const std::string& json);
void fn_rtdb_update(const std::string& path, const std::string& json);
void fn_rtdb_delete(const std::string& path);
void fn_rtdb_read(const std::string& path, int id);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
#include <emscripten.h>

// Page-wide state in window.kelaRtdb: operations issued before window.db
// exists wait in `queue`, in issue order; `down` is set when the database can
// never come (a script failed to load, the SDK refused the configuration).
// An operation that cannot run is logged and dropped rather than thrown into
// the program's frame.
EM_JS(void, kela_rtdb_connect, (const char* apiKey, const char* authDomain, const char* databaseURL,
                                const char* projectId, const char* storageBucket,
                                const char* messagingSenderId, const char* appId, const char* base), {
    if (window.firebaseInitialized) return;
    window.firebaseInitialized = true;
    var state = window.kelaRtdb || (window.kelaRtdb = {queue: [], down: false, connected: false});
    var config = {
        apiKey: UTF8ToString(apiKey), authDomain: UTF8ToString(authDomain),
        databaseURL: UTF8ToString(databaseURL), projectId: UTF8ToString(projectId),
        storageBucket: UTF8ToString(storageBucket), messagingSenderId: UTF8ToString(messagingSenderId),
        appId: UTF8ToString(appId)
    };
    var folder = UTF8ToString(base);
    var giveUp = function() {
        state.down = true;
        var waiting = state.queue;
        state.queue = [];
        waiting.forEach(function(op) { op(null); });
    };
    var load = function(name, next) {
        var script = document.createElement("script");
        script.src = folder + name;
        script.onload = next;
        script.onerror = function() {
            console.error("❌ ஃபயர்பேஸ் பிழை:", script.src);
            giveUp();
        };
        document.head.appendChild(script);
    };
    load("firebase-app-compat.js", function() {
        load("firebase-database-compat.js", function() {
            var db;
            try {
                if (!firebase.apps.length) firebase.initializeApp(config);
                db = firebase.database();
                db.ref(".info/connected").on("value", function(snapshot) {
                    if (snapshot.val() === true && !state.connected) {
                        state.connected = true;
                        console.log("🔥 கெல்மொராத்: பயர்பேஸ் தரவுத்தளம் வெற்றிகரமாக இணைக்கப்பட்டது!");
                    }
                });
            } catch (error) {
                console.error("❌ ஃபயர்பேஸ் பிழை:", error);
                giveUp();
                return;
            }
            window.db = db;
            var waiting = state.queue;
            state.queue = [];
            waiting.forEach(function(op) { op(db); });
        });
    });
});

// kind: 0 insert, 1 update, 2 delete, 3 read (id is the read's callback).
EM_JS(void, kela_rtdb_operation, (int kind, const char* pathText, const char* jsonText, int id), {
    var state = window.kelaRtdb || (window.kelaRtdb = {queue: [], down: false, connected: false});
    var path = UTF8ToString(pathText);
    var json = UTF8ToString(jsonText);
    var runtimeError = function(message) {
        console.error("🔥 கெல்மொராத் இயக்கநேரப் பிழை (WASM):", message);
    };
    var firebaseError = function(error) { console.error("❌ ஃபயர்பேஸ் பிழை:", error); };
    var addChild = function(key, value) {
        if (typeof value === "string") {
            Module.ccall("rtdb_add_temp_str", null, ["string", "string"], [key, value]);
        } else if (typeof value === "number") {
            Module.ccall("rtdb_add_temp_num", null, ["string", "number"], [key, value]);
        } else if (typeof value === "boolean") {
            Module.ccall("rtdb_add_temp_bool", null, ["string", "number"], [key, value ? 1 : 0]);
        }
    };
    var op = function(db) {
        if (!db) {
            runtimeError("Firebase Database இணைக்கப்படவில்லை!");
            return;
        }
        try {
            var ref = db.ref(path);
            if (kind === 0) {
                ref.set(JSON.parse(json)).then(function() {
                    console.log("✅ தரவு வெற்றிகரமாக சேமிக்கப்பட்டது!");
                }).catch(firebaseError);
            } else if (kind === 1) {
                ref.update(JSON.parse(json)).then(function() {
                    console.log("✅ தரவு வெற்றிகரமாக மாற்றப்பட்டது!");
                }).catch(firebaseError);
            } else if (kind === 2) {
                ref.remove().then(function() {
                    console.log("✅ தரவு வெற்றிகரமாக அழிக்கப்பட்டது!");
                }).catch(firebaseError);
            } else {
                ref.once("value").then(function(snapshot) {
                    var data = snapshot.val();
                    Module.ccall("rtdb_clear_temp", null, [], []);
                    if (data !== null && typeof data === "object") {
                        for (var key in data) addChild(key, data[key]);
                    } else if (data !== null) {
                        addChild(snapshot.key === null ? "" : snapshot.key, data);
                    }
                    Module.ccall("rtdb_execute_callback", null, ["number"], [id]);
                }).catch(function(error) { runtimeError(error && error.message ? error.message : String(error)); });
            }
        } catch (error) {
            runtimeError(error && error.message ? error.message : String(error));
        }
    };
    if (window.db) {
        op(window.db);
    } else if (!window.firebaseInitialized || state.down) {
        op(null);
    } else {
        state.queue.push(op);
    }
});

void fn_rtdb_connect(const char* apiKey, const char* authDomain, const char* databaseURL,
                     const char* projectId, const char* storageBucket, const char* messagingSenderId,
                     const char* appId, const char* sdkFolder) {
    kela_rtdb_connect(apiKey, authDomain, databaseURL, projectId, storageBucket, messagingSenderId,
                      appId, sdkFolder);
}

void fn_rtdb_insert(const std::string& path, const std::string& json) {
    kela_rtdb_operation(0, path.c_str(), json.c_str(), 0);
}

void fn_rtdb_update(const std::string& path, const std::string& json) {
    kela_rtdb_operation(1, path.c_str(), json.c_str(), 0);
}

void fn_rtdb_delete(const std::string& path) { kela_rtdb_operation(2, path.c_str(), "", 0); }

void fn_rtdb_read(const std::string& path, int id) { kela_rtdb_operation(3, path.c_str(), "", id); }
#endif
