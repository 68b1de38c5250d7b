// Where the writing of the unit stands, besides its output and indentation:
// what the last expression written left, the structure being written, and
// the facts about the program found on first use.
#ifndef KELA_GENERATOR_WRITING_STATE_H
#define KELA_GENERATOR_WRITING_STATE_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator/cpp_kind.h"
#include "generator/global_kinds.h"
#include "generator/parameter_kinds.h"
#include "generator/result_kinds.h"
#include "generator/scope_facts.h"
#include "generator/shared_parameters.h"
#include "parser/ast.h"

struct WritingState {
    CppKind lastKind = CppKind::ANY;      // of the expression visitExpression wrote last
    bool numberWanted = false;            // the next operation rendered may leave its result in hand
    bool writingDecimalFallback = false;  // the statement a formula of decimals falls back on
    int currentStatementLine = 0;         // errors at nodes that carry no line of their own
    int temporaryCounter = 0;             // numbers the temporaries of loops
    bool inMainPart = false;              // top-level statements go into a part of main
    // A console program reaches each program variable through a pointer to
    // its global_vars entry, taken at first use (VariableWriter::globalEntry).
    bool globalsInSlots = false;
    std::map<std::string, std::string> globalSlots;  // variable name to its pointer's identifier
    // Program variables held unboxed (global_kinds.h), name to identifier.
    std::map<std::string, std::string> unboxedGlobals;
    // The C++ name of each function the program's page facts list, at the
    // same place: the web ending's function table.
    std::vector<std::string> emittedFunctions;
};

// What the parser found of the program's functions and structures.
struct ParserTables {
    std::map<std::string, std::vector<Param>> functionSignatures;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;
};

struct StructState {
    std::map<std::string, bool> written;    // the structures written so far
    std::string name;                       // of the structure whose methods are being written
    std::string methodBodies;               // written after every struct
    std::map<std::string, bool> emitting;   // guards parent chains that loop
    std::map<std::string, bool> binding;    // guards fields that build their own struct
};

// Each found once, on first use: what it finds depends on nothing the
// translation changes, except that the sharing of parameters takes the
// structures known by then.
struct ProgramAnalyses {
    std::optional<ScopeFacts> scopes;
    std::optional<SharingFacts> sharing;
    ResultKinds resultKinds;
    std::optional<GlobalKinds> globalKinds;
    std::optional<ParameterKinds> parameterKinds;
};

#endif  // KELA_GENERATOR_WRITING_STATE_H
