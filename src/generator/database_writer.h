// The realtime database of a web app as the generator writes it: the
// connection its database section opens, and the four operations.
#ifndef KELA_GENERATOR_DATABASE_WRITER_H
#define KELA_GENERATOR_DATABASE_WRITER_H

#include <sstream>

class Generator;
struct DatabaseManagerNode;
struct Expression;
struct RTDBReadStatement;
struct RTDBInsertExpression;
struct RTDBUpdateExpression;
struct RTDBDeleteExpression;

// Writes into the generator's output at its indentation, and has the
// generator translate the paths, values and statements the operations hold.
class DatabaseWriter {
public:
    explicit DatabaseWriter(Generator& generator);

    void connection(const DatabaseManagerNode* manager);
    void read(const RTDBReadStatement* statement);
    void insert(const RTDBInsertExpression* expression);
    void update(const RTDBUpdateExpression* expression);
    void remove(const RTDBDeleteExpression* expression);

private:
    void indent();
    void openOperation();
    void closeOperation();
    void writePath(const Expression* path);
    void writeJson(const Expression* data);

    Generator& generator;
    std::stringstream& out;
};

#endif  // KELA_GENERATOR_DATABASE_WRITER_H
