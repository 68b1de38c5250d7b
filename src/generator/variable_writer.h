// The places of variables as the generator writes them: a program variable's
// global_vars entry (through a slot of its own in a console program) or its
// unboxed variable, and the locals held unboxed (generator_unboxed.cpp).
#ifndef KELA_GENERATOR_VARIABLE_WRITER_H
#define KELA_GENERATOR_VARIABLE_WRITER_H

#include <string>

#include "generator/cpp_kind.h"

class Generator;
struct Expression;

// Keeps the slots and unboxed program variables used so far in the
// generator's WritingState, and has the generator render stored values; the
// texts it forms are handed back, not written.
class VariableWriter {
public:
    explicit VariableWriter(Generator& generator);

    std::string globalEntry(const std::string& name);
    // The declarations of the slots and unboxed program variables used, known
    // once the whole unit is written.
    std::string globalSlotDeclarations() const;
    std::string unboxedGlobalName(const std::string& name);
    std::string unboxedDeclaration(const std::string& name);
    std::string unboxedAssignmentText(const std::string& name, const std::string& opWord, const Expression* value);
    std::string unboxedStoreText(const std::string& target, CppKind kind, const std::string& opWord,
                                 const Expression* value);

private:
    Generator& generator;
};

#endif  // KELA_GENERATOR_VARIABLE_WRITER_H
