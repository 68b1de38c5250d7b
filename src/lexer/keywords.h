#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lexer/token.h"

// One row of a keyword list: the word exactly as written (UTF-8) and the kind
// the lookup gives it.
struct KeywordEntry {
    const char* word;
    TokenType type;
};

// A keyword list kept in its written order. Order matters: the fixed list is
// searched front to back, and where a table names a word twice the first
// entry wins.
struct KeywordList {
    const KeywordEntry* entries;
    std::size_t size;
};

// The words tested one by one before any table is consulted.
KeywordList fixedKeywordList();

KeywordList operatorKeywordList();
KeywordList assignKeywordList();
KeywordList incDecKeywordList();
KeywordList ifKeywordList();
KeywordList webKeywordList();
KeywordList animationKeywordList();

// The word's kind: the fixed list first, then the tables in the order
// IF, WEB, ANIMATION, OPERATOR, ASSIGN, INC_DEC; IDENTIFIER when none knows it.
TokenType lookupKeywordKind(const std::string& word);

// True for a word the language defines (a keyword of any list, or a built-in,
// widget or setting name the later stages know by its spelling).
bool isLanguageWord(const std::string& word);

// The core keywords that names are checked against for one-letter typos, in
// the order they are tried.
const std::vector<std::string>& typoCheckedKeywords();
