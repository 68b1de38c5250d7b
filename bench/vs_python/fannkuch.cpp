// fannkuch-redux at -O2: the limit the generated program is held against.
#include <cstdio>
#include <utility>
#include <vector>

// Walks through all orderings of nine numbers, counts the prefix reversals each needs to bring 0
// to the front, and prints an alternating checksum and the maximum.
int main() {
    const int n = 9;
    std::vector<int> perm1(n), count(n), perm(n);
    for (int i = 0; i < n; ++i) perm1[i] = i;
    long checksum = 0;
    int maxFlips = 0, permutation = 0, r = n;
    while (true) {
        while (r != 1) {
            count[r - 1] = r;
            --r;
        }
        perm = perm1;
        int flips = 0;
        // Reverses the first k + 1 entries: 2 0 1 becomes 1 0 2, then 0 1 2, so two flips.
        for (int k = perm[0]; k != 0; k = perm[0]) {
            for (int i = 0, j = k; i < j; ++i, --j) std::swap(perm[i], perm[j]);
            ++flips;
        }
        if (flips > maxFlips) maxFlips = flips;
        checksum += permutation % 2 == 0 ? flips : -flips;
        while (true) {
            if (r == n) {
                std::printf("%ld\nPfannkuchen(%d) = %d\n", checksum, n, maxFlips);
                return 0;
            }
            const int first = perm1[0];
            // Rotates the first r + 1 entries left; count[r] holds the rotations left at this
            // level, and at zero the next level takes over.
            for (int i = 0; i < r; ++i) perm1[i] = perm1[i + 1];
            perm1[r] = first;
            if (--count[r] > 0) break;
            ++r;
        }
        ++permutation;
    }
}
