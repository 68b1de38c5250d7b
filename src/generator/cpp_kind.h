// The C++ type of a translated expression's text. Operands whose type is
// certain take direct arithmetic; everything else is a std::any and goes
// through the run-time helpers, so every accepted program compiles.
// NUMBER is the result of arithmetic on such values held in hand
// (_UlvexNumber): only an operation or a store that asked for it sees one.
#ifndef KELA_GENERATOR_CPP_KIND_H
#define KELA_GENERATOR_CPP_KIND_H

enum class CppKind { ANY, INTEGER, DECIMAL, BOOLEAN, TEXT, CHARACTER, LIST, MAP, FUNCTION, OTHER, NUMBER };

#endif  // KELA_GENERATOR_CPP_KIND_H
