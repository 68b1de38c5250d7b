// C++ identifiers for the program's names, one table per translation unit
// (generator_names.cpp says how each kind of name is spelt).
#ifndef KELA_GENERATOR_NAMES_H
#define KELA_GENERATOR_NAMES_H

#include <map>
#include <string>

class NameTable {
public:
    std::string localName(const std::string& name);
    std::string functionName(const std::string& name);
    std::string numberFunctionName(const std::string& name);
    std::string methodName(const std::string& structName, const std::string& method);
    std::string structTypeName(const std::string& name);
    std::string structAliasName(const std::string& name);

private:
    // The identifier claimed for `key` (a kind letter and the user's name):
    // `preferred` when usable, else `fallback`, numbered when needed.
    std::string claim(const std::string& key, const std::string& preferred, const std::string& fallback,
                      bool needsTamil);

    // User names (by kind) to the C++ identifiers emitted for them, and every
    // identifier already taken (the prelude's included).
    std::map<std::string, std::string> emitted;
    std::map<std::string, bool> taken;
};

#endif  // KELA_GENERATOR_NAMES_H
