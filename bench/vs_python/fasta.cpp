// fasta at -O2, with the language's decimals (long double).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Prints three sequences in lines of at most 60 letters: one by cycling through this text, two by
// drawing letters with given probabilities. The random ones share a single generator state, so
// their order in main() affects the output.
const char* const kAlu =
    "GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGGGAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGACCAGCCTGGCCAACATGGTGAAA"
    "CCCCGTCTCTACTAAAAATACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCAGCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGGAGGC"
    "GGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCCAGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA";

long long seed = 42;

long double randomNumber(long double limit) {
    // The seed stays within 0 to 139967, so the result is below limit. The first call turns 42
    // into 52439, about 0.375 for a limit of 1.
    seed = (seed * 3877 + 29573) % 139968;
    return limit * seed / 139968;
}

void repeatFasta(const char* name, const char* text, long long n) {
    std::printf("%s\n", name);
    const std::size_t length = std::strlen(text);
    std::size_t k = 0;
    std::string line;
    while (n > 0) {
        const long long width = n > 60 ? 60 : n;
        line.clear();
        for (long long i = 0; i < width; ++i) {
            line += text[k];
            // The position carries over from line to line, so the text repeats without a break at
            // line ends.
            if (++k == length) k = 0;
        }
        std::printf("%s\n", line.c_str());
        n -= width;
    }
}

void randomFasta(const char* name, const std::string& letters, const std::vector<long double>& chances, long long n) {
    std::printf("%s\n", name);
    std::vector<long double> cumulative;
    long double total = 0;
    // Stores running sums, such as 0.27, 0.39, 0.51, so a draw can be matched against upper
    // bounds.
    for (long double chance : chances) cumulative.push_back(total += chance);
    // The search stops at this index, so a draw above a final sum rounded below 1 still gets the
    // last letter. The letters must not be empty.
    const std::size_t last = letters.size() - 1;
    std::string line;
    while (n > 0) {
        const long long width = n > 60 ? 60 : n;
        line.clear();
        for (long long i = 0; i < width; ++i) {
            const long double r = randomNumber(1.0L);
            // A draw of 0.375 passes 0.27 but not 0.39, so it picks the second letter.
            std::size_t j = 0;
            while (j < last && cumulative[j] < r) ++j;
            line += letters[j];
        }
        std::printf("%s\n", line.c_str());
        n -= width;
    }
}

}  // namespace

int main() {
    const long long n = 100000;
    repeatFasta(">ONE Homo sapiens alu", kAlu, 2 * n);
    randomFasta(">TWO IUB ambiguity codes", "acgtBDHKMNRSVWY",
                {0.27L, 0.12L, 0.12L, 0.27L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L, 0.02L},
                3 * n);
    randomFasta(">THREE Homo sapiens frequency", "acgt",
                {0.3029549426680L, 0.1979883004921L, 0.1975473066391L, 0.3015094502008L}, 5 * n);
}
