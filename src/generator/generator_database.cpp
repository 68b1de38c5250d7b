// The Firebase connection of a web app and the four realtime-database
// operations. The emitted code hands paths, keys and values to prelude
// functions as C++ values (15_web_database.cpp); none of them is pasted into
// script text, so nothing a program writes can change the script that runs.
// Every block is web-only: a native build compiles the operations to nothing.
#include "generator/database.h"

#include <filesystem>
#include <system_error>

#include "cpp_text/cpp_literal.h"
#include "generator/database_writer.h"
#include "generator/generator.h"
#include "pages/named_files.h"
#include "parser/ast_web.h"

namespace {

const char* const kLocalSdkFolder = "firebasejs/";

}  // namespace

std::vector<std::string> localSdkScripts() {
    return {std::string(kLocalSdkFolder) + "firebase-app-compat.js",
            std::string(kLocalSdkFolder) + "firebase-database-compat.js"};
}

std::string firebaseSdkFolder(const std::string& programFolder) {
    std::error_code ignored;
    for (const std::string& script : localSdkScripts()) {
        if (!std::filesystem::is_regular_file(std::filesystem::u8path(programFolder) / script, ignored))
            return "https://www.gstatic.com/firebasejs/10.0.0/";
    }
    return kLocalSdkFolder;
}

namespace {

// The configured text of a key; only a string literal counts.
std::string configText(const PropertyMap& settings, const std::string& key) {
    auto found = settings.find(key);
    if (found == settings.end()) return "";
    auto* literal = as<StringLiteral>(found->second.get());
    return literal ? literal->value : "";
}

}  // namespace

DatabaseWriter::DatabaseWriter(Generator& generator) : generator(generator), out(generator.out) {}

void DatabaseWriter::indent() { generator.indent(); }

void DatabaseWriter::connection(const DatabaseManagerNode* manager) {
    auto* config = as<FirebaseConfigNode>(manager->firebaseConfig.get());
    if (!config) return;
    static const char* const keys[] = {"api_key",        "auth_domain",         "database_url", "project_id",
                                       "storage_bucket", "messaging_sender_id", "app_id"};
    out << "    #ifdef __EMSCRIPTEN__\n";
    out << "    fn_rtdb_connect(";
    for (const char* key : keys) out << cppStringLiteral(configText(config->settings, key)) << ", ";
    const std::string folder = programFolderOf(generator.fileName), sdkFolder = firebaseSdkFolder(folder);
    // The export copies the scripts into the site: a link to a file
    // elsewhere would publish that file.
    if (sdkFolder == kLocalSdkFolder) {
        for (const std::string& script : localSdkScripts()) {
            if (!staysInFolder(script, folder)) generator.பிழை("கெல-342", manager->line, script);
        }
        generator.facts.localDatabaseScripts = localSdkScripts();
    }
    out << cppStringLiteral(sdkFolder) << ");\n";
    out << "    #endif\n";
}

// Insert, update and delete are expressions, which the statement writer puts
// in parentheses: the block is an immediately called lambda whose directive
// lines start lines of their own. Its value is the empty value, so an
// operation also compiles where a value is expected; a native build keeps
// only that value.
void DatabaseWriter::openOperation() {
    out << "\n#ifdef __EMSCRIPTEN__\n";
    indent();
    out << "[&]() -> std::any {\n";
    ++generator.indentLevel;
}

void DatabaseWriter::closeOperation() {
    indent();
    out << "return std::any();\n";
    --generator.indentLevel;
    indent();
    out << "}()\n#else\n";
    indent();
    out << "std::any()\n#endif\n";
    indent();
}

void DatabaseWriter::writePath(const Expression* path) {
    indent();
    out << "std::string path_str = fn_any_to_string(";
    generator.visitExpression(path);
    out << ");\n";
}

// json_data: an object of the map's entries in source order, each value in
// its own JSON type.
void DatabaseWriter::writeJson(const Expression* data) {
    indent();
    out << "std::string json_data = \"{\";\n";
    if (auto* map = as<MapLiteral>(data)) {
        bool first = true;
        for (const auto& entry : map->entries) {
            indent();
            out << "json_data += " << cppStringLiteral(first ? "" : ", ") << " + fn_rtdb_json_string("
                  << cppStringLiteral(entry.first) << ") + \": \" + fn_rtdb_json(";
            generator.visitExpression(entry.second.get());
            out << ");\n";
            first = false;
        }
    }
    indent();
    out << "json_data += \"}\";\n";
}

void DatabaseWriter::insert(const RTDBInsertExpression* expression) {
    openOperation();
    writePath(expression->path.get());
    writeJson(expression->data.get());
    indent();
    out << "fn_rtdb_insert(path_str, json_data);\n";
    closeOperation();
}

void DatabaseWriter::update(const RTDBUpdateExpression* expression) {
    openOperation();
    writePath(expression->path.get());
    writeJson(expression->data.get());
    indent();
    out << "fn_rtdb_update(path_str, json_data);\n";
    closeOperation();
}

void DatabaseWriter::remove(const RTDBDeleteExpression* expression) {
    openOperation();
    writePath(expression->path.get());
    indent();
    out << "fn_rtdb_delete(path_str);\n";
    closeOperation();
}

// The body is registered before the read starts and runs once, when the data
// has come; it captures the block's locals by value, since the block is long
// gone by then.
void DatabaseWriter::read(const RTDBReadStatement* statement) {
    out << "#ifdef __EMSCRIPTEN__\n";
    indent();
    out << "{\n";
    ++generator.indentLevel;
    writePath(statement->path.get());
    indent();
    out << "int cb_id = ++g_rtdb_cb_counter;\n";
    indent();
    out << "g_rtdb_callbacks[cb_id] = [=]() mutable {\n";
    ++generator.indentLevel;
    for (const StatementPtr& inner : statement->body) generator.visitStatement(inner.get());
    --generator.indentLevel;
    indent();
    out << "};\n";
    indent();
    out << "fn_rtdb_read(path_str, cb_id);\n";
    --generator.indentLevel;
    indent();
    out << "}\n";
    indent();
    out << "#endif\n";
}
