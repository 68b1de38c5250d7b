// The 34 built-in functions: how many arguments each takes, how a wrong
// count is reported (a boxed report, or the catalogue exception), and the
// call it becomes. Every argument reaches the run-time library as a value,
// so a built-in accepts any expression that the language does.
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/store_writer.h"

// One call of a built-in, its arguments already translated in order (the
// first as the stored value itself where the built-in changes it).
struct BuiltinCall {
    Generator& g;
    const CallExpression* call;
    int line;
    std::vector<Generator::Rendered> args;

    std::string arg(std::size_t i) const { return boxedText(args[i]); }
    std::string text(std::size_t i) const { return "std::any_cast<std::string>(" + arg(i) + ")"; }
    std::string ref(std::size_t i) const { return args[i].text; }
    // Argument i as a key: a text made for it is passed as the text.
    std::string key(std::size_t i) const {
        return args[i].kind == Generator::CppKind::TEXT ? args[i].text : arg(i);
    }
    std::string where() const { return g.fileLiteral() + ", " + std::to_string(line); }
    std::size_t count() const { return call->arguments.size(); }
    [[noreturn]] void fail(const std::string& code, const std::string& extra) const { g.பிழை(code, line, extra); }
    std::string valueOf(const Expression* expression) const { return g.anyText(expression); }
    bool changesAnything(const Expression* expression) const { return g.expressionEffects().hasEffects(expression); }
    // Argument i read where it stands when it is an element read.
    std::string inPlace(std::size_t i) const { return readInPlace(call->arguments[i].get(), arg(i)); }
};

const char* decimalFunctionInHand(const std::string& name) {
    static const std::map<std::string, const char*> functions{
        {"சைன்", "std::sin"}, {"காஸ்", "std::cos"}, {"டேன்", "std::tan"}, {"மடக்கு", "std::log"}, {"வர்க்கமூலம்", "std::sqrt"}};
    auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

namespace {

using Kind = Generator::CppKind;

// NUMBERS: values, a formula's result left in hand.
enum class Arguments { IGNORED, VALUES, FIRST_STORED, NUMBERS };

struct BuiltinForm {
    const char* name;
    int minArgs;  // -1: the count is not checked
    int maxArgs;
    bool reported;  // a wrong count is the boxed report, else the catalogue exception
    const char* detail;
    Kind kind;
    std::string (*emit)(const BuiltinCall& c);
    Arguments arguments = Arguments::VALUES;
};

// The same simple operand twice: one variable, or equal literals.
bool sameOperand(const Expression* a, const Expression* b) {
    if (auto* x = as<VariableAccess>(a)) {
        auto* y = as<VariableAccess>(b);
        return y != nullptr && x->name == y->name;
    }
    if (auto* x = as<NumberLiteral>(a)) {
        auto* y = as<NumberLiteral>(b);
        return y != nullptr && x->value == y->value;
    }
    if (auto* x = as<StringLiteral>(a)) {
        auto* y = as<StringLiteral>(b);
        return y != nullptr && x->value == y->value;
    }
    return false;
}

bool isSimpleOperand(const Expression* e) {
    return as<VariableAccess>(e) || as<NumberLiteral>(e) ||
           as<StringLiteral>(e) || as<DoubleLiteral>(e);
}

// `obj[key] = obj[key] + value` (what `obj[key] கூட்டிசேர் value` is read as),
// each operand a variable or a literal: the element's helper reads and adds
// in place. Empty for any other store.
std::string addAtText(const BuiltinCall& c) {
    const Expression* object = c.call->arguments[0].get();
    const Expression* key = c.call->arguments[1].get();
    auto* sum = as<BinaryExpression>(c.call->arguments[2].get());
    if (sum == nullptr || sum->op.value != "கூட்டு" || !isSimpleOperand(sum->right.get())) return "";
    auto* read = as<IndexExpression>(sum->left.get());
    if (read == nullptr || !as<VariableAccess>(object) || !sameOperand(object, read->object.get()) ||
        !sameOperand(key, read->index.get())) {
        return "";
    }
    const std::string value = c.valueOf(sum->right.get());
    const std::string boxed = "fn_box_whole(";
    if (as<NumberLiteral>(sum->right.get()) && value.compare(0, boxed.size(), boxed) == 0) {
        const std::string whole = value.substr(boxed.size(), value.size() - boxed.size() - 1);
        return "fn_add_whole_at(" + c.ref(0) + ", " + c.key(1) + ", " + whole + ", " + c.where() + ")";
    }
    return "fn_add_at(" + c.ref(0) + ", " + c.key(1) + ", " + value + ", " + c.where() + ")";
}

std::string storeInto(const BuiltinCall& c) {
    // The right side of = runs before the left, and a collection stored into
    // itself is copied before its element is found, so it stores what it
    // held before. A variable's element whose key cannot change anything is
    // found by the element's helper, which writes a whole number in place.
    const Expression* object = c.call->arguments[0].get();
    const Expression* key = c.call->arguments[1].get();
    if (as<VariableAccess>(object) == nullptr || c.changesAnything(key)) {
        return "(fn_index_ref(" + c.ref(0) + ", " + c.arg(1) + ", " + c.where() + ") = std::any(" + c.arg(2) + "))";
    }
    const std::string added = addAtText(c);
    if (!added.empty()) return added;
    const Generator::Rendered& value = c.args[2];
    const std::string stored = value.kind == Kind::INTEGER ? "(long long)(" + value.text + ")"
                                                           : c.inPlace(2);
    return "(fn_element_slot(" + c.ref(0) + ", " + c.key(1) + ", " + c.where() + ") = " + stored + ")";
}


std::string numberFunction(const BuiltinCall& c, const char* function) {
    return std::string(function) + "(" + c.arg(0) + ", " + c.where() + ")";
}

// A function whose result is always a decimal: a formula's result in hand
// and a known number are taken as they are by `inHand`, anything else as a
// value by the library's `function`.
std::string decimalFunction(const BuiltinCall& c, const char* function, const char* inHand) {
    const Kind kind = c.args[0].kind;
    if (kind != Kind::NUMBER && kind != Kind::DECIMAL && kind != Kind::INTEGER) return numberFunction(c, function);
    return std::string(inHand) + "(fn_decimal_argument(" + c.ref(0) + ", " + c.where() + "))";
}

// A function that keeps its operand's kind: a formula's result in hand is
// taken as it is, anything else as a value.
std::string keptKindFunction(const BuiltinCall& c, const char* function) {
    if (c.args[0].kind != Kind::NUMBER) return numberFunction(c, function);
    return std::string(function) + "(" + c.ref(0) + ", " + c.where() + ")";
}

const BuiltinForm kBuiltins[] = {
    {"இப்போதுநேரம்", -1, -1, false, "", Kind::ANY,
     [](const BuiltinCall&) -> std::string { return "std::any(fn_இப்போதுநேரம்())"; }, Arguments::IGNORED},
    {"என்னவகை", 1, 1, true, "('என்னவகை' செயலுக்கு ஒரு மதிப்பு மட்டுமே தர வேண்டும்)", Kind::ANY,
     [](const BuiltinCall& c) { return "std::any(என்னவகை_கண்டுபிடி(" + c.arg(0) + "))"; }},
    {"வரம்பு", -1, -1, false, "", Kind::OTHER, [](const BuiltinCall&) -> std::string { return "nullptr"; },
     Arguments::IGNORED},
    {"நீளம்", 1, 1, false, "'நீளம்' 1 argument மட்டுமே ஏற்கும்.", Kind::INTEGER,
     [](const BuiltinCall& c) { return "fn_நீளம்(" + c.arg(0) + ")"; }},
    {"உள்ளீடு", 0, 1, false, "'உள்ளீடு' 0 அல்லது 1 argument மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) {
         return c.count() == 0 ? std::string("fn_உள்ளீடு()") : "fn_உள்ளீடு(fn_any_to_string(" + c.arg(0) + "))";
     }},
    {"எண்", 1, 1, true, "", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_cast_to_number(" + c.arg(0) + ", " + std::to_string(c.line) + ")"; }},
    {"வை", 3, 3, true, "('வை' செயலுக்கு 3 மதிப்புகள் தேவை: பட்டியல்/அகராதி, குறியீடு/சாவி, மதிப்பு)", Kind::ANY,
     [](const BuiltinCall& c) {
         const Expression* target = c.call->arguments[0].get();
         if (!as<VariableAccess>(target) && !as<IndexExpression>(target) &&
             !as<GetExpression>(target)) {
             c.fail("கெல-313",
                    "('வை' செயலின் முதல் மதிப்பு ஒரு மாறி, பட்டியல் உறுப்பு அல்லது பொருள் பண்பாக இருக்க வேண்டும்.)");
         }
         return storeInto(c);
     },
     Arguments::FIRST_STORED},
    {"நீக்கு", 2, 2, true, "", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_நீக்கு(" + c.ref(0) + ", " + c.arg(1) + ", " + c.where() + ")"; },
     Arguments::FIRST_STORED},
    {"செல்க", 1, 1, false, "'செல்க' 1 argument only.", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_செல்க(" + c.arg(0) + ")"; }},
    {"நகர்த்து", 1, 1, false, "'நகர்த்து' 1 argument மட்டுமே ஏற்கும் (அடையாளம்).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_நகர்த்து(" + c.arg(0) + ")"; }},
    {"சீரற்ற_எண்", 2, 2, false, "'சீரற்ற_எண்' 2 arguments ஏற்கும் (min, max).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_சீரற்ற_எண்(" + c.arg(0) + ", " + c.arg(1) + ", " + c.where() + ")"; }},
    {"_set_index_internal", 3, 3, false, "'_set_index_internal' 3 arguments ஏற்கும்.", Kind::ANY, storeInto,
     Arguments::FIRST_STORED},
    {"எடு", 2, 2, false, "'எடு' 2 arguments ஏற்கும் (object, index).", Kind::ANY,
     [](const BuiltinCall& c) {
         return "fn_எடு( std::any(" + c.args[0].text + "), std::any(" + c.args[1].text + "), " + c.where() + ")";
     }},
    {"வர்க்கமூலம்", 1, 1, false, "'வர்க்கமூலம்' 1 argument மட்டுமே ஏற்கும்.", Kind::DECIMAL,
     [](const BuiltinCall& c) {
         // A formula's result in hand and a known number are taken as they are.
         const Kind kind = c.args[0].kind;
         if (kind != Kind::NUMBER && kind != Kind::DECIMAL && kind != Kind::INTEGER) {
             return numberFunction(c, "fn_வர்க்கமூலம்");
         }
         return "fn_வர்க்கமூலம்(" + c.ref(0) + ", " + c.where() + ")";
     },
     Arguments::NUMBERS},
    {"அடுக்கு", 2, 2, false, "'அடுக்கு' 2 arguments ஏற்கும் (அடி, அடுக்கு).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_அடுக்கு(" + c.arg(0) + ", " + c.arg(1) + ", " + c.where() + ")"; }},
    {"தனிமதிப்பு", 1, 1, false, "'தனிமதிப்பு' 1 argument மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) { return keptKindFunction(c, "fn_தனிமதிப்பு"); }, Arguments::NUMBERS},
    {"மேல்எண்", 1, 1, false, "'மேல்எண்' 1 argument மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) { return keptKindFunction(c, "fn_மேல்எண்"); }, Arguments::NUMBERS},
    {"கீழ்எண்", 1, 1, false, "'கீழ்எண்' 1 argument மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) { return keptKindFunction(c, "fn_கீழ்எண்"); }, Arguments::NUMBERS},
    {"சைன்", 1, 1, false, "'சைன்' 1 argument மட்டுமே ஏற்கும்.", Kind::DECIMAL,
     [](const BuiltinCall& c) { return decimalFunction(c, "fn_சைன்", decimalFunctionInHand("சைன்")); }, Arguments::NUMBERS},
    {"காஸ்", 1, 1, false, "'காஸ்' 1 argument மட்டுமே ஏற்கும்.", Kind::DECIMAL,
     [](const BuiltinCall& c) { return decimalFunction(c, "fn_காஸ்", decimalFunctionInHand("காஸ்")); }, Arguments::NUMBERS},
    {"டேன்", 1, 1, false, "'டேன்' 1 argument மட்டுமே ஏற்கும்.", Kind::DECIMAL,
     [](const BuiltinCall& c) { return decimalFunction(c, "fn_டேன்", decimalFunctionInHand("டேன்")); }, Arguments::NUMBERS},
    {"மடக்கு", 1, 1, false, "'மடக்கு' 1 argument மட்டுமே ஏற்கும்.", Kind::DECIMAL,
     [](const BuiltinCall& c) { return decimalFunction(c, "fn_மடக்கு", decimalFunctionInHand("மடக்கு")); }, Arguments::NUMBERS},
    {"பிளவு", 2, 2, false, "'பிளவு' 2 arguments ஏற்கும் (string, delimiter).", Kind::ANY,
     [](const BuiltinCall& c) {
         // The text is read where it stands: splitting a long text copies only its pieces.
         return "fn_பிளவு(std::any_cast<const std::string&>(" + c.arg(0) + "), std::any_cast<const std::string&>(" +
                c.arg(1) + "))";
     }},
    {"பதில்", 3, 3, false, "'பதில்' 3 arguments ஏற்கும் (string, find, replace).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_பதில்( std::any_cast<std::string>(" + c.arg(0) + "), " + c.text(1) + ", " + c.text(2) + ")"; }},
    {"பெரியஎ", 1, 1, false, "'பெரியஎ' 1 argument மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_பெரியஎ( std::any_cast<std::string>(" + c.arg(0) + "))"; }},
    {"சிறியஎ", 1, 1, false, "'சிறியஎ' 1 argument மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_சிறியஎ( std::any_cast<std::string>(" + c.arg(0) + "))"; }},
    {"கோப்பு_எழுது", 2, 2, true, "'கோப்பு_எழுது' 2 உள்ளீடுகளை ஏற்கும் (path, content).", Kind::ANY,
     [](const BuiltinCall& c) {
         return "fn_கோப்பு_எழுது( std::any_cast<std::string>(" + c.arg(0) + "), fn_any_to_string(" + c.arg(1) + "), " +
                c.where() + ")";
     }},
    {"கோப்பு_படி", 1, 1, true, "'கோப்பு_படி' 1 உள்ளீட்டை ஏற்கும் (path).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_கோப்பு_படி( std::any_cast<std::string>(" + c.arg(0) + "), " + c.where() + ")"; }},
    {"கோப்பு_சேர்", 2, 2, true, "'கோப்பு_சேர்' 2 உள்ளீடுகளை ஏற்கும் (path, content).", Kind::ANY,
     [](const BuiltinCall& c) {
         return "fn_கோப்பு_சேர்( std::any_cast<std::string>(" + c.arg(0) + "), fn_any_to_string(" + c.arg(1) + "), " +
                c.where() + ")";
     }},
    {"கோப்பு_அழி", 1, 1, false, "'கோப்பு_அழி' 1 argument ஏற்கும் (path).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_கோப்பு_அழி( std::any_cast<std::string>(" + c.arg(0) + "))"; }},
    {"கோப்பு_உள்ளதா", 1, 1, false, "'கோப்பு_உள்ளதா' 1 argument ஏற்கும் (path).", Kind::ANY,
     [](const BuiltinCall& c) { return "fn_கோப்பு_உள்ளதா( std::any_cast<std::string>(" + c.arg(0) + "))"; }},
    {"தேதி", 0, 1, false, "'தேதி' 0 அல்லது 1 argument-ஐ மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) {
         return c.count() == 0 ? std::string("std::any(fn_தேதி([]() { static std::time_t t; t = std::time(nullptr); return std::localtime(&t); }()))")
                               : "std::any(fn_தேதி(std::any_cast<std::tm*>(" + c.arg(0) + ")))";
     }},
    {"நேரம்", 0, 1, false, "'நேரம்' 0 அல்லது 1 argument-ஐ மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) {
         return c.count() == 0 ? std::string("std::any(fn_நேரம்([]() { static std::time_t t; t = std::time(nullptr); return std::localtime(&t); }()))")
                               : "std::any(fn_நேரம்(std::any_cast<std::tm*>(" + c.arg(0) + ")))";
     }},
    {"முழுவதும்", 0, 1, false, "'முழுவதும்' 0 அல்லது 1 argument-ஐ மட்டுமே ஏற்கும்.", Kind::ANY,
     [](const BuiltinCall& c) {
         return c.count() == 0 ? std::string("std::any(fn_முழுவதும்([]() { static std::time_t t; t = std::time(nullptr); return std::localtime(&t); }()))")
                               : "std::any(fn_முழுவதும்(std::any_cast<std::tm*>(" + c.arg(0) + ")))";
     }},
};

}  // namespace

// Whether the built-in receives its argument at `index` as a value (not the
// variable itself); false for a name that is no built-in.
bool builtinTakesValue(const std::string& name, std::size_t index) {
    for (const BuiltinForm& form : kBuiltins) {
        if (name != form.name) continue;
        if (form.arguments == Arguments::IGNORED) return false;
        return form.arguments != Arguments::FIRST_STORED || index > 0;
    }
    return false;
}

bool Generator::visitBuiltinCall(const CallExpression* call, const std::string& name) {
    for (const BuiltinForm& form : kBuiltins) {
        if (name != form.name) continue;
        const int count = static_cast<int>(call->arguments.size());
        const int line = lineOf(call);
        if (form.minArgs >= 0 && (count < form.minArgs || count > form.maxArgs)) {
            if (form.reported) பிழை("கெல-331", line, form.detail);
            throw_static_error("கெல-331", form.detail);
        }
        if (name == "_set_index_internal") {
            const std::string updated = StoreWriter(*this).elementUpdateText(call);
            if (!updated.empty()) {
                out << updated;
                state.lastKind = CppKind::ANY;
                return true;
            }
        }
        BuiltinCall c{*this, call, line, {}};
        std::vector<bool> stored;
        std::vector<const Expression*> sources;
        if (form.arguments != Arguments::IGNORED) {
            for (std::size_t i = 0; i < call->arguments.size(); ++i) {
                const Expression* argument = call->arguments[i].get();
                const bool first = i == 0 && form.arguments == Arguments::FIRST_STORED;
                const bool number = form.arguments == Arguments::NUMBERS;
                c.args.push_back(first    ? Rendered{StoreWriter(*this).storeTarget(argument), CppKind::ANY}
                                 : number ? renderNumber(argument)
                                          : render(argument));
                stored.push_back(first);
                sources.push_back(argument);
            }
        }
        const std::string prologue = sequenceOperands(c.args, sources, stored);
        CppKind kind = form.kind;
        const std::string text = withPrologue(prologue, form.emit(c), kind);
        out << text;
        state.lastKind = kind;
        return true;
    }
    return false;
}
