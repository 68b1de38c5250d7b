// The word count at -O2: the limit the generated program is held against.
#include <iostream>
#include <map>
#include <string>
#include <vector>

// Generates a text of 200000 pseudo-random words, splits it at the spaces and counts each word in
// an ordered map, then prints the totals.
int main() {
    long long seed = 42;
    std::string text;
    for (int i = 0; i < 200000; ++i) {
        seed = (seed * 1103515245 + 12345) % 2147483648LL;
        if (i > 0) text += ' ';
        text += "w" + std::to_string(seed % 5000);
    }
    std::vector<std::string> words;
    std::size_t start = 0, found = 0;
    while ((found = text.find(' ', start)) != std::string::npos) {
        words.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    // No space follows the last word, so the loop leaves it over.
    words.push_back(text.substr(start));
    std::map<std::string, long> counts;
    for (const std::string& word : words) counts[word] = 0;
    for (const std::string& word : words) counts[word] += 1;
    long most = 0;
    for (const auto& entry : counts) most = entry.second > most ? entry.second : most;
    // Indexing would insert w42 if it were absent; from C++17 on, size() is evaluated before that.
    std::cout << words.size() << " " << counts.size() << " " << counts["w42"] << " " << most << std::endl;
}
