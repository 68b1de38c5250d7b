// Stores into collections as the generator forms them: a literal that wraps
// the variable it is assigned to, a target many indexes deep, and an element
// changed by its own old value in place (generator_stores.cpp).
#ifndef KELA_GENERATOR_STORE_WRITER_H
#define KELA_GENERATOR_STORE_WRITER_H

#include <string>

class Generator;
struct CallExpression;
struct Expression;
struct ListLiteral;
struct MapLiteral;

// Has the generator render the values and keys; the texts it forms are
// handed back, not written.
class StoreWriter {
public:
    explicit StoreWriter(Generator& generator);

    // Each "" where the store is not of its form, for the usual way.
    std::string listWrappingSelf(const ListLiteral* list, const std::string& name, const std::string& target);
    std::string mapWrappingSelf(const MapLiteral* map, const std::string& name, const std::string& target);
    std::string elementUpdateText(const CallExpression* call);
    std::string storeTarget(const Expression* object);

private:
    Generator& generator;
};

#endif  // KELA_GENERATOR_STORE_WRITER_H
