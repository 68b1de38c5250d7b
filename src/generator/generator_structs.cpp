// Structs and objects. An object is a std::shared_ptr<_StructBase> whose
// fields and bound methods live in its `properties` map; the emitted struct
// types carry no members of their own. Member reads and writes check private
// fields and time values here.
#include "cpp_text/cpp_literal.h"
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/struct_writer.h"
#include "generator/variable_writer.h"

namespace {

// Turns struct definitions, the filling of new objects, and member reads and writes into C++ text.
// visitStructDefinitionStatement writes the type, its alias and the method prototypes to the
// shared output and gathers the method bodies separately; bindPropertiesAndMethods later fills an
// object's map with wrappers that call those same functions, so both take their methods from
// effectiveMethods. Reads and writes pick their text from the object's inferred type, with the
// words of an input field handled apart. The records in generator.writingStruct stop loops and
// repeated output, and the code after a பிழை call relies on that call not returning.
struct TimeField {
    const char* word;
    // Pasted straight after the cast to std::tm* and inside the conversion to long long, so it has
    // to begin with the arrow and may end in arithmetic.
    const char* access;
};

// std::tm counts years from 1900 and months from 0, hence the additions: a tm_year of 124 reads as
// 2024 and a tm_mon of 0 as 1. The weekday is passed on as it stands, so Sunday is 0.
const TimeField kTimeFields[] = {
    {"ஆண்டு", "->tm_year + 1900"}, {"மாதம்", "->tm_mon + 1"}, {"நாள்", "->tm_mday"},  {"மணி", "->tm_hour"},
    {"நிமிடம்", "->tm_min"},       {"வினாடி", "->tm_sec"},   {"வாரநாள்", "->tm_wday"},
};

// One readable word of an input field. The quoted id goes between the two pieces of text: for an
// id a, நீளம் gives static_cast<long long>(g_inputValues["a"].length()).
struct InputWord {
    const char* word;
    const char* before;  // text before the field's current value
    const char* after;
    // Becomes the kind of the whole read, so it must agree with the C++ type the two pieces
    // produce. readsFieldText also relies on it to tell text from lengths and tests.
    Generator::CppKind kind;
};

// Members of an input field's id: they read the field's current text.
const InputWord kInputWords[] = {
    {"வெறுமை", "g_inputValues[", "].empty()", Generator::CppKind::BOOLEAN},
    {"வெறுமைஇல்லை", "(!g_inputValues[", "].empty())", Generator::CppKind::BOOLEAN},
    {"நீளம்", "static_cast<long long>(g_inputValues[", "].length())", Generator::CppKind::INTEGER},
    {"பெரியஎழுத்து", "fn_பெரியஎ(std::string(g_inputValues[", "]))", Generator::CppKind::ANY},
    {"சிறியஎழுத்து", "fn_சிறியஎ(std::string(g_inputValues[", "]))", Generator::CppKind::ANY},
    {"சுத்தம்", "fn_சுத்தம்(std::string(g_inputValues[", "]))", Generator::CppKind::ANY},
    {"உரைதரவு", "std::any(g_inputValues[", "])", Generator::CppKind::ANY},
};

// Compares the word alone. The caller must already know that the object is a plain variable and
// not a struct's object.
bool isInputWord(const std::string& member) {
    for (const InputWord& word : kInputWords) {
        if (member == word.word) return true;
    }
    return false;
}

// Matches only a member taken directly from a variable; for a longer chain such as a.b.நீளம் the
// object is itself a member read, so the result is null. The pointer returned is into the static
// table and needs no freeing.
const InputWord* inputWord(const GetExpression* get) {
    if (!as<VariableAccess>(get->object.get())) return nullptr;
    for (const InputWord& word : kInputWords) {
        if (get->member.value == word.word) return &word;
    }
    return nullptr;
}

}  // namespace

// The words that read the text itself are those the table keeps as values.
bool readsFieldText(const Expression* expression) {
    auto* get = as<GetExpression>(expression);
    const InputWord* word = get != nullptr ? inputWord(get) : nullptr;
    // உரைதரவு and சுத்தம் give true, நீளம் and வெறுமை false. A text word added to the table under
    // another kind would escape the warning in checkFieldTextSum.
    return word != nullptr && word->kind == Generator::CppKind::ANY;
}

StructWriter::StructWriter(Generator& generator) : generator(generator), out(generator.out) {}

// Drops a method when a later one has the same name, keeping the order of the rest: a, b, a gives
// b and the second a. Without this, two methods alike in name and parameters would be defined
// twice in the C++ text. The pointers belong to the definition and last only as long as it does.
std::vector<const FunctionDefinitionStatement*> effectiveMethods(const StructDefinitionStatement* definition) {
    std::vector<const FunctionDefinitionStatement*> result;
    const auto& methods = definition->methods;
    for (std::size_t i = 0; i < methods.size(); ++i) {
        bool replaced = false;
        for (std::size_t j = i + 1; j < methods.size(); ++j) {
            replaced = replaced || methods[j]->name.value == methods[i]->name.value;
        }
        if (!replaced) result.push_back(methods[i].get());
    }
    return result;
}

// Null means either that there is no parent or that its name is not in the table; a caller that
// must tell these apart checks hasParent first.
const StructDefinitionStatement* StructWriter::parentStruct(const StructDefinitionStatement* definition) {
    if (!definition->hasParent) return nullptr;
    auto parent = generator.tables.structs.find(definition->parent.value);
    return parent != generator.tables.structs.end() ? parent->second : nullptr;
}

void StructWriter::visitStructDefinitionStatement(const StructDefinitionStatement* definition) {
    const std::string& name = definition->name.value;
    if (generator.writingStruct.written.count(name)) return;  // already written, before a struct that derives from it
    auto inTable = generator.tables.structs.find(name);
    // A later definition replaces it.
    if (inTable != generator.tables.structs.end() && inTable->second != definition) return;
    // A name still marked here has been reached again through its own parents. If A derives from B
    // and B from A, writing A marks it, visits B, and comes back to A, which would otherwise
    // recurse without end.
    if (generator.writingStruct.emitting.count(name)) generator.பிழை("கெல-323", definition->line, "'" + name + "'");
    generator.writingStruct.emitting[name] = true;
    std::string base = "_StructBase";
    if (definition->hasParent) {
        const std::string& parent = definition->parent.value;
        // An abstract parent gets no C++ type here, so the struct then derives from _StructBase
        // directly.
        if (generator.tables.abstractStructs.count(parent) == 0) {
            const StructDefinitionStatement* parentDefinition = parentStruct(definition);
            if (parentDefinition == nullptr) generator.பிழை("கெல-323", definition->line, "'" + parent + "'");
            // C++ needs a complete base class, so the parent is written first wherever it stands
            // in the source; if it was written before, this returns at once.
            visitStructDefinitionStatement(parentDefinition);
            base = generator.cppNames.structTypeName(parent);
        }
    }
    generator.writingStruct.written[name] = true;
    out << "struct " << generator.cppNames.structTypeName(name) << " : public " << base << " {\n";
    writeStructMembers(definition);
    out << "};\n";
    out << "using " << generator.cppNames.structAliasName(name) << " = std::shared_ptr<"
        << generator.cppNames.structTypeName(name) << ">;\n";
    generator.types.recorded[name] = VarType::OBJECT;

    const auto methods = effectiveMethods(definition);
    for (const FunctionDefinitionStatement* method : methods) {
        out << "std::any " << generator.cppNames.methodName(name, method->name.value)
            << "(std::shared_ptr<_StructBase>";
        // Parameter 0 is the object itself, already written as the shared_ptr, so counting starts
        // at 1. A method with the object and one plain parameter is declared as taking
        // (std::shared_ptr<_StructBase>, std::any).
        for (std::size_t i = 1; i < method->params.size(); ++i) {
            out << (method->params[i].isByRef ? ", std::any&" : ", std::any");
        }
        out << ");\n";
    }
    out << "\n";
    // The bodies follow all the structs (generate() writes them): above them
    // the unit only declares.
    Diverted diverted(out);
    // Set only while the bodies are written. The parent was visited before this point, so its own
    // setting and clearing of the name cannot disturb this one.
    generator.writingStruct.name = name;
    for (const FunctionDefinitionStatement* method : methods) generator.visitFunctionDefinitionStatement(method);
    generator.writingStruct.name.clear();
    generator.writingStruct.methodBodies += out.str();
    generator.writingStruct.emitting.erase(name);
}

// The members as comments: private fields, private methods, public fields,
// public methods.
void StructWriter::writeStructMembers(const StructDefinitionStatement* definition) {
    bool privateWritten = false;
    bool publicWritten = false;
    for (int group = 0; group < 4; ++group) {
        const bool isPrivate = group < 2;
        const bool isMethod = group % 2 == 1;
        auto write = [&](const std::string& member, bool memberPrivate) {
            if (memberPrivate != isPrivate) return;
            // The two groups of one access level share a flag, so the label appears once, before
            // the first member found, and not at all when that level is empty.
            bool& written = isPrivate ? privateWritten : publicWritten;
            if (!written) out << (isPrivate ? "private:\n" : "public:\n");
            written = true;
            generator.indent();
            out << "// " << member << (isMethod ? "()" : "") << "\n";
        };
        if (isMethod) {
            for (const auto& method : definition->methods) write(method->name.value, method->isPrivate);
        } else {
            for (const auto& field : definition->fields) write(field->name, field->isPrivate);
        }
    }
}

// Fills a new object: the parent's fields and methods first, so that the
// struct's own replace any of the same name.
void StructWriter::bindPropertiesAndMethods(const std::string& structName, const std::string& objectName) {
    auto found = generator.tables.structs.find(structName);
    if (found == generator.tables.structs.end()) {
        // An abstract parent has nothing to bind, so the climb through the parents ends here
        // without an error.
        if (generator.tables.abstractStructs.count(structName)) return;
        generator.பிழை("கெல-323", 0, "'" + structName + "'");
    }
    const StructDefinitionStatement* definition = found->second;
    // A field whose value builds its own struct again would never finish.
    if (generator.writingStruct.binding.count(structName)) {
        generator.பிழை("கெல-335", generator.state.currentStatementLine, "'" + structName + "'");
    }
    // The mark stays while the parent is bound too, so a parent's field whose value builds this
    // struct is also caught.
    generator.writingStruct.binding[structName] = true;
    if (definition->hasParent) bindPropertiesAndMethods(definition->parent.value, objectName);
    for (const auto& field : definition->fields) {
        // Rendering a value may move the current line. It is put back so that a later error in
        // this binding still points at the statement being translated.
        const int savedLine = generator.state.currentStatementLine;
        // A field without a value still gets an entry, holding an empty std::any. Where the
        // rendered text is already a std::any, the wrapping below copies it and does not nest one
        // box in another.
        const std::string value = field->initializer ? generator.render(field->initializer.get()).text : "std::any()";
        generator.state.currentStatementLine = savedLine;
        generator.indent();
        out << objectName << "->properties[" << cppStringLiteral(field->name) << "] = std::any(" << value << ");\n";
    }
    for (const FunctionDefinitionStatement* method : effectiveMethods(definition)) {
        std::string types;
        std::string params;
        std::string arguments;
        // Builds three matching lists, again skipping the object. For two further parameters they
        // are "std::any, std::any", "std::any _a1, std::any _a2" and ", _a1, _a2"; the last starts
        // with a comma because the object is written before it in the call.
        for (std::size_t i = 1; i < method->params.size(); ++i) {
            const std::string argument = "_a" + std::to_string(i);
            types += i > 1 ? ", std::any" : "std::any";
            params += (i > 1 ? ", std::any " : "std::any ") + argument;
            arguments += ", " + argument;
        }
        generator.indent();
        // The function named is that of the struct being bound, so an inherited method calls the
        // parent's function with the new object, cast to the base pointer that all methods take.
        out << objectName << "->properties[" << cppStringLiteral(method->name.value)
            << "] = std::any(std::function<std::any(" << types << ")>([=](" << params << ") { return "
            << generator.cppNames.methodName(structName, method->name.value)
            << "(std::static_pointer_cast<_StructBase>(" << objectName << ")" << arguments << "); }));\n";
    }
    // Removed once done, so that the next object of the same struct can be bound.
    generator.writingStruct.binding.erase(structName);
}

// Private fields are reachable only through the self word.
void StructWriter::checkPrivateMember(const Expression* object, const std::string& member, int line) {
    auto* name = as<VariableAccess>(object);
    if (name == nullptr || isSelfWord(name->name) || generator.inferExpressionType(object) != VarType::OBJECT) return;
    // The inferred type says only that this is an object, not of which struct, so the name is
    // compared with the private fields of every struct in the table.
    for (const auto& entry : generator.tables.structs) {
        for (const auto& field : entry.second->fields) {
            if (field->isPrivate && field->name == member) generator.பிழை("கெல-321", line, "'" + member + "'");
        }
    }
}

// A value taken from a list or a map (or a parameter) has no structure known
// while translating, the usual way a new user meets this: the box says so,
// and the two ways that work.
void StructWriter::refuseFieldOfUnknownValue(const std::string& member, int line) {
    generator.பிழை("கெல-304", line,
        "'" + member + "': எந்தக் கட்டமைப்பு உருவாக்கிய பொருள் என்று தெரிந்த மாறியில் மட்டும் தான் பண்பைப் படிக்க முடியும்",
        "பட்டியலிலோ அகராதியிலோ இருந்து எடுத்த மதிப்பு எந்தக் கட்டமைப்பின் பொருள்னு தெரியாது மச்சி; பொருளை "
        "'உ = கட்டமைப்பு_பெயர்()' மாதிரி ஒரு மாறியில் வச்சு 'உ." + member +
            "' என்று படி, இல்லைன்னா பட்டியலில் அகராதிகளை வச்சு 'ப[0][\"" + member + "\"]' என்று படி.");
}

std::string StructWriter::memberReadText(const GetExpression* get, CppKind& kind) {
    const std::string& member = get->member.value;
    const int line = generator.lineOf(get);
    // Has to come before the type checks: an input field's id whose type is unknown would
    // otherwise be refused below.
    if (const InputWord* word = inputWord(get)) {
        kind = word->kind;
        const auto* id = as<VariableAccess>(get->object.get());
        return word->before + cppStringLiteral(id->name) + word->after;
    }
    const VarType type = generator.inferExpressionType(get->object.get());
    if (type == VarType::OBJECT) checkPrivateMember(get->object.get(), member, line);
    if (type == VarType::TIME) {
        for (const TimeField& field : kTimeFields) {
            if (member != field.word) continue;
            kind = CppKind::INTEGER;
            return "static_cast<long long>(std::any_cast<std::tm*>(" + generator.anyText(get->object.get()) + ")" +
                   field.access + ")";
        }
        generator.பிழை("கெல-304", line, "நேரப் பொருளில் '" + member + "' என்ற பகுதி இல்லை.");
    }
    // Tested before the general refusal, so that a value of unknown type gets the longer advice
    // and a known type, such as a number, the short message.
    if (type == VarType::ANY || type == VarType::NONE) refuseFieldOfUnknownValue(member, line);
    if (type != VarType::OBJECT) generator.பிழை("கெல-304", line, "'.' operator-ஐ இந்தப் பொருளில் பயன்படுத்த முடியாது.");
    kind = CppKind::ANY;
    // Nothing here checks that the struct has such a field; the name goes into the generated call
    // together with the file and line of the read.
    return "fn_get_property(std::any_cast<std::shared_ptr<_StructBase>>(" + generator.anyText(get->object.get()) +
           "), " + cppStringLiteral(member) + ", " + generator.fileLiteral() + ", " + std::to_string(line) + ")";
}

void StructWriter::visitGetExpression(const GetExpression* expression) {
    CppKind kind = CppKind::ANY;
    const std::string text = memberReadText(expression, kind);
    out << text;
    // Set last, because rendering the object inside memberReadText may leave another kind behind.
    generator.state.lastKind = kind;
}

// An empty result means the expression is no object's field and the caller must treat it some
// other way; unlike memberReadText, this raises no error for it. Private fields are still refused.
std::string StructWriter::propertyReference(const GetExpression* get) {
    if (inputWord(get) != nullptr || generator.inferExpressionType(get->object.get()) != VarType::OBJECT) return "";
    const int line = generator.lineOf(get);
    checkPrivateMember(get->object.get(), get->member.value, line);
    return "fn_property_ref(" + generator.anyText(get->object.get()) + ", " + cppStringLiteral(get->member.value) +
           ", " + generator.fileLiteral() + ", " + std::to_string(line) + ")";
}

void StructWriter::visitSetMemberExpression(const SetMemberExpression* expression) {
    const std::string& member = expression->member.value;
    const int line = generator.lineOf(expression);
    auto* object = as<VariableAccess>(expression->object.get());
    // Members of this name are program variables, not fields: storing to its member x writes the
    // entry of x. Going through globalEntry also records x as set, which keeps warnOfNamesNeverSet
    // quiet about it.
    if (object && object->name == "காட்சி_நிலை") {
        out << "(" << VariableWriter(generator).globalEntry(member) << " = " << generator.anyText(expression->value.get()) << ")";
        generator.state.lastKind = CppKind::ANY;
        return;
    }
    const VarType type = generator.inferExpressionType(expression->object.get());
    if (type == VarType::TIME) generator.பிழை("கெல-322", line, "");
    // Not a sum gone wrong: the field's text is no place to store in.
    if (object && type != VarType::OBJECT && isInputWord(member)) {
        generator.பிழை("கெல-211", line, "'" + object->name + "." + member + "' ஒரு உள்ளீட்டுப் பெட்டியின் உரை",
            "உள்ளீட்டுப் பெட்டியின் உரையை நிரல் படிக்க மட்டும் தான் முடியும் (எ.கா: அ = " + object->name +
                ".உரைதரவு); அதை மாற்றவோ அழிக்கவோ முடியாது, பெட்டியில் பயனர் தான் எழுதுவார்.");
    }
    if (type != VarType::OBJECT) generator.பிழை("கெல-304", line, "இந்த வகைக்குள் பண்புகளை மாற்ற முடியாது");
    checkPrivateMember(expression->object.get(), member, line);
    const std::string target = generator.anyText(expression->object.get());
    const std::string value = generator.anyText(expression->value.get());
    // Indexing the map creates a missing entry, so storing to a name the struct never declared
    // adds it to that object. The outer parentheses let the assignment stand inside a larger
    // expression.
    out << "(std::any_cast<std::shared_ptr<_StructBase>>(" << target << ")->properties[" << cppStringLiteral(member)
        << "] = " << value << ")";
    generator.state.lastKind = CppKind::ANY;
}
