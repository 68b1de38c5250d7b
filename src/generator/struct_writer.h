// The user's structures as the generator writes them: each struct type with
// its methods, the filling of a new object, and the reads and stores of an
// object's members (generator_structs.cpp).
#ifndef KELA_GENERATOR_STRUCT_WRITER_H
#define KELA_GENERATOR_STRUCT_WRITER_H

#include <sstream>
#include <string>
#include <vector>

#include "generator/cpp_kind.h"

class Generator;
struct Expression;
struct FunctionDefinitionStatement;
struct GetExpression;
struct SetMemberExpression;
struct StructDefinitionStatement;

// Whether the expression reads a text field's text as it is ("பெயர்.உரைதரவு",
// "பெயர்.சுத்தம்", …): a text, whatever the user typed into the field.
bool readsFieldText(const Expression* expression);

// The last definition of each method name; earlier ones are replaced.
std::vector<const FunctionDefinitionStatement*> effectiveMethods(const StructDefinitionStatement* definition);

// Writes into the generator's output at its indentation, and has the
// generator translate the methods, field values and objects it meets.
class StructWriter {
public:
    explicit StructWriter(Generator& generator);

    // The struct type after its parent's, its methods' declarations; their
    // bodies are kept for after every struct (StructState::methodBodies).
    void visitStructDefinitionStatement(const StructDefinitionStatement* definition);
    // The fields and bound methods of a new object, the parent's first.
    void bindPropertiesAndMethods(const std::string& structName, const std::string& objectName);
    // A member read: of an object, a time value or an input field's id.
    std::string memberReadText(const GetExpression* expression, CppKind& kind);
    // The object's stored property itself, or "" when the member is not one.
    std::string propertyReference(const GetExpression* expression);
    void visitGetExpression(const GetExpression* expression);
    void visitSetMemberExpression(const SetMemberExpression* expression);

private:
    const StructDefinitionStatement* parentStruct(const StructDefinitionStatement* definition);
    void writeStructMembers(const StructDefinitionStatement* definition);
    void checkPrivateMember(const Expression* object, const std::string& member, int line);
    [[noreturn]] void refuseFieldOfUnknownValue(const std::string& member, int line);

    Generator& generator;
    std::stringstream& out;
};

#endif  // KELA_GENERATOR_STRUCT_WRITER_H
