// Formulas of decimals computed in one C++ expression, as the generator
// writes them into an assignment or an element's change
// (generator_decimal_trees.cpp).
#ifndef KELA_GENERATOR_DECIMAL_TREE_WRITER_H
#define KELA_GENERATOR_DECIMAL_TREE_WRITER_H

#include <string>

class Generator;
struct DecimalReads;
struct Expression;

// Has the generator render the formula's operands; the texts it forms are
// handed back, not written.
class DecimalTreeWriter {
public:
    explicit DecimalTreeWriter(Generator& generator);

    // Each "" where the value is not such a formula.
    std::string decimalTreeAssignment(const std::string& target, const Expression* value,
                                      const std::string& statement);
    std::string decimalElementUpdate(const std::string& word, const Expression* value);

private:
    std::string decimalTreeText(const Expression* expression, DecimalReads& reads);

    Generator& generator;
};

#endif  // KELA_GENERATOR_DECIMAL_TREE_WRITER_H
