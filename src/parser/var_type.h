// The static classification of a value, shared by the syntax tree (struct
// fields carry one) and the code generator's type inference.
#ifndef KELA_PARSER_VAR_TYPE_H
#define KELA_PARSER_VAR_TYPE_H

enum class VarType : int {
    NONE = 0,     // nothing given; what the parser stores
    INTEGER = 1,  // long long
    DECIMAL = 2,  // long double
    STRING = 3,   // std::string
    BOOLEAN = 4,  // bool
    ANY = 5,      // decided at run time only
    TIME = 6,     // std::tm*
    LIST = 7,     // std::vector<std::any>
    OBJECT = 8,   // struct instance or function value
    MAP = 9,      // std::map<std::string, std::any>
};

#endif  // KELA_PARSER_VAR_TYPE_H
