// Stores into elements of nested collections: a list or map that wraps the variable
// it is assigned to, an element changed by its own old value in place, and
// a target many indexes deep written as one step per index.
#include <algorithm>

#include "cpp_text/cpp_literal.h"
#include "cpp_text/translation_text.h"
#include "generator/decimal_tree_writer.h"
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/store_writer.h"

namespace {

// Indexes of a target past which each is written as a statement of its own:
// g++ takes time and memory growing faster than their number for one nested
// call per index.
constexpr std::size_t kNestedIndexes = 16;

// Statements of a flat target per lambda, as for long literals.
constexpr std::size_t kStepsPerGroup = 64;

// Elements or entries of a literal that wraps the variable, at most: a list
// literal past them is written in groups (generator_expressions.cpp).
constexpr std::size_t kWrappedEntries = 64;

// A variable or a literal: reading it twice reads the same and fails never.
bool isPlainKey(const Expression* e) {
    switch (e->nodeKind) {
    case ExpressionKind::Variable: case ExpressionKind::Number: case ExpressionKind::String:
        return true;
    default:
        return false;
    }
}

bool sameKey(const Expression* a, const Expression* b) {
    if (a->nodeKind != b->nodeKind) return false;
    switch (a->nodeKind) {
    case ExpressionKind::Variable: return cast<VariableAccess>(a)->name == cast<VariableAccess>(b)->name;
    case ExpressionKind::Number: return cast<NumberLiteral>(a)->value == cast<NumberLiteral>(b)->value;
    case ExpressionKind::String: return cast<StringLiteral>(a)->value == cast<StringLiteral>(b)->value;
    default: return false;
    }
}

// The innermost object of an index chain.
const Expression* root(const Expression* e) {
    while (auto* index = as<IndexExpression>(e)) e = index->object.get();
    return e;
}

// A variable followed by plain keys (`x`, `x[i]`, `x[i]["k"]`); its keys from
// the variable outwards. False for anything else.
bool plainPath(const Expression* e, std::vector<const Expression*>& keys) {
    while (auto* index = as<IndexExpression>(e)) {
        if (!isPlainKey(index->index.get())) return false;
        keys.push_back(index->index.get());
        e = index->object.get();
    }
    std::reverse(keys.begin(), keys.end());
    return as<VariableAccess>(e) != nullptr;
}

bool samePath(const Expression* a, const Expression* b) {
    std::vector<const Expression*> left, right;
    if (!plainPath(a, left) || !plainPath(b, right) || left.size() != right.size()) return false;
    if (cast<VariableAccess>(root(a))->name != cast<VariableAccess>(root(b))->name) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (!sameKey(left[i], right[i])) return false;
    }
    return true;
}

// The operations whose result a stored element takes over in place.
const char* placeHelper(const std::string& word) {
    if (word == "கூட்டு") return "fn_add_place";
    if (word == "கழி") return "fn_sub_place";
    if (word == "பெருக்கு") return "fn_mul_place";
    if (word == "வகு") return "fn_div_place";
    return nullptr;
}

}  // namespace

StoreWriter::StoreWriter(Generator& generator) : generator(generator) {}

// `[..., name, ...]` assigned to `name` itself: the variable is moved into the
// new list instead of copied, so wrapping a list in itself again and again
// takes linear time. Every element is evaluated before the move (they are the
// helper's arguments), and the others may not change the variable. Empty when
// the literal is not of that form.
std::string StoreWriter::listWrappingSelf(const ListLiteral* list, const std::string& name,
                                          const std::string& target) {
    if (list->elements.size() > kWrappedEntries) return "";
    std::size_t self = list->elements.size();
    for (std::size_t i = 0; i < list->elements.size(); ++i) {
        const Expression* element = list->elements[i].get();
        auto* variable = as<VariableAccess>(element);
        if (variable != nullptr && variable->name == name && self == list->elements.size()) {
            self = i;
        } else if (generator.expressionEffects().hasEffects(element)) {
            return "";
        }
    }
    if (self == list->elements.size()) return "";
    generator.render(list);  // the checks of any list literal
    std::string text = "fn_list_of(";
    for (std::size_t i = 0; i < list->elements.size(); ++i) {
        text += i > 0 ? ", " : "";
        text += i == self ? "std::move(" + target + ")"
                          : "std::any(" + generator.render(list->elements[i].get()).text + ")";
    }
    return text + ")";
}

// `x = {..., "k": x, ...}`: the variable is moved into the new map instead of
// copied, as for a list that wraps it. Empty when the literal is not of that form.
std::string StoreWriter::mapWrappingSelf(const MapLiteral* map, const std::string& name, const std::string& target) {
    if (map->entries.size() > kWrappedEntries) return "";
    std::size_t self = map->entries.size();
    for (std::size_t i = 0; i < map->entries.size(); ++i) {
        const Expression* value = map->entries[i].second.get();
        auto* variable = as<VariableAccess>(value);
        if (variable != nullptr && variable->name == name && self == map->entries.size()) {
            self = i;
        } else if (generator.expressionEffects().hasEffects(value)) {
            return "";
        }
    }
    if (self == map->entries.size()) return "";
    generator.render(map);  // the checks of any map literal
    std::string text = "fn_map_of(";
    for (std::size_t i = 0; i < map->entries.size(); ++i) {
        text += i > 0 ? ", " : "";
        text += cppStringLiteral(decodeTextLiteral(map->entries[i].first)) + ", ";
        text += i == self ? "std::move(" + target + ")"
                          : "std::any(" + generator.render(map->entries[i].second.get()).text + ")";
    }
    return text + ")";
}

// The stored object an indexed store writes into: for a long chain of
// indexes, found one index per statement from the variable outwards.
std::string StoreWriter::storeTarget(const Expression* object) {
    std::vector<const IndexExpression*> chain;
    const Expression* e = object;
    while (auto* index = as<IndexExpression>(e)) {
        chain.push_back(index);
        e = index->object.get();
    }
    if (chain.size() <= kNestedIndexes) return generator.referenceText(object);
    std::string text = "[&]() -> std::any& { std::any* _at = &" + generator.referenceText(root(object)) + "; ";
    for (std::size_t step = chain.size(); step-- > 0;) {
        if ((chain.size() - 1 - step) % kStepsPerGroup == 0) text += "[&]() {\n";
        const IndexExpression* index = chain[step];
        text += "_at = &fn_index_ref(*_at, " + generator.anyText(index->index.get()) + ", " +
                generator.fileLiteral() + ", " + std::to_string(generator.lineOf(index)) + ");\n";
        if ((chain.size() - 1 - step) % kStepsPerGroup == kStepsPerGroup - 1 || step == 0) text += "}(); ";
    }
    return text + "return *_at; }()";
}

// `x[i][k] = x[i][k] - v` (what `x[i][k] கழிசேர் v` is read as), or
// `x[i] = x[i] - v`, the path a variable and plain keys and v without effects: the element, found where it
// is stored, takes the result in place. Where the path finds no stored
// element the read and the store take their usual way, with their errors.
// Empty for any other store.
std::string StoreWriter::elementUpdateText(const CallExpression* call) {
    if (call->arguments.size() != 3) return "";
    const Expression* object = call->arguments[0].get();
    const Expression* key = call->arguments[1].get();
    auto* operation = as<BinaryExpression>(call->arguments[2].get());
    if (operation == nullptr || !isPlainKey(key)) return "";
    // An element of a variable's own list or map: an addition of anything
    // but a formula is added where it stands already (fn_add_at), and a
    // whole number written out most likely changes a whole number, which the
    // element's store writes in place.
    const bool oneLevel = as<VariableAccess>(object) != nullptr;
    if (!oneLevel && as<IndexExpression>(object) == nullptr) return "";
    const Expression* change = operation->right.get();
    const bool formula = isDecimalTreeShape(change);
    if (oneLevel && operation->op.value == "கூட்டு" && !formula) return "";
    if (oneLevel && !formula && as<VariableAccess>(change) == nullptr && as<DoubleLiteral>(change) == nullptr) {
        return "";
    }
    const char* helper = placeHelper(operation->op.value);
    auto* read = as<IndexExpression>(operation->left.get());
    if (helper == nullptr || read == nullptr || generator.expressionEffects().hasEffects(operation->right.get()) ||
        !samePath(object, read->object.get()) || !sameKey(key, read->index.get())) {
        return "";
    }
    std::vector<const Expression*> keys;
    plainPath(object, keys);
    if (keys.size() >= kNestedIndexes) return "";
    keys.push_back(key);
    std::string path = "fn_stored_path(" + generator.referenceText(root(object));
    for (const Expression* step : keys) {
        const Rendered index = generator.render(step);
        path += ", " + (index.kind == CppKind::INTEGER ? "(long long)(" + index.text + ")" : boxedText(index));
    }
    const std::string where = generator.fileLiteral() + ", " + std::to_string(generator.lineOf(call));
    const Rendered right = generator.renderNumber(operation->right.get());
    const std::string value = right.kind == CppKind::NUMBER ? right.text : boxedText(right);
    const std::string result = generator.anyText(operation);
    const std::string decimals =
        DecimalTreeWriter(generator).decimalElementUpdate(operation->op.value, operation->right.get());
    return "[&]() -> std::any& { if (std::any* _element = " + path + ")) { " + decimals + "return " + helper +
           "(*_element, " + value + "); } std::any _result = " + result + "; return fn_index_ref(" +
           generator.referenceText(object) + ", " +
           generator.anyText(key) + ", " + where + ") = std::move(_result); }()";
}
