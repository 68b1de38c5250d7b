// Counting the pieces of k letters of a sequence at -O2, in ordered maps as
// the language's maps are.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Builds a repeatable pseudo-random sequence of four letters, then counts its overlapping pieces
// of several lengths. Short pieces are printed with their counts in key order; longer ones give
// only the number of distinct pieces and the highest count.
std::string makeSequence(int n) {
    long long seed = 7;
    const char* letters = "ACGT";
    std::string sequence;
    for (int i = 0; i < n; ++i) {
        seed = (seed * 1103515245 + 12345) % 2147483648LL;
        // Dividing by 65536 skips the low bits, which repeat quickly with a power-of-two modulus.
        sequence += letters[(seed / 65536) % 4];
    }
    return sequence;
}

std::map<std::string, long long> count(const std::string& sequence, std::size_t k) {
    std::vector<std::string> found;
    // Adding k to i, rather than subtracting it from the unsigned size, avoids wrap-around when k
    // is larger. Length 50000 with k = 2 gives 49999 pieces.
    for (std::size_t i = 0; i + k <= sequence.size(); ++i) found.push_back(sequence.substr(i, k));
    std::map<std::string, long long> counts;
    for (const std::string& piece : found) counts[piece] = 0;
    for (const std::string& piece : found) ++counts[piece];
    return counts;
}

}  // namespace

int main() {
    const std::string sequence = makeSequence(50000);
    for (std::size_t k : {1, 2}) {
        for (const auto& [piece, number] : count(sequence, k)) std::printf("%s %lld\n", piece.c_str(), number);
    }
    for (std::size_t k : {3, 4, 6, 12, 18}) {
        const auto counts = count(sequence, k);
        long long most = 0;
        for (const auto& entry : counts) most = entry.second > most ? entry.second : most;
        std::printf("%zu %zu %lld\n", k, counts.size(), most);
    }
}
