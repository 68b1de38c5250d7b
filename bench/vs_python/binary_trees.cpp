// binary-trees at -O2: the limit the generated program is held against.
#include <cstdio>
#include <memory>

namespace {

// Allocates and frees many complete binary trees: make() builds one recursively, check() counts
// its nodes, and unique_ptr releases them. A node has two children or none, so check() tests only
// the left one; depth 4 gives 31 nodes.
struct Node {
    std::unique_ptr<Node> left, right;
};

std::unique_ptr<Node> make(int depth) {
    auto node = std::make_unique<Node>();
    if (depth > 0) {
        node->left = make(depth - 1);
        node->right = make(depth - 1);
    }
    return node;
}

long check(const Node& node) { return node.left ? 1 + check(*node.left) + check(*node.right) : 1; }

}  // namespace

int main() {
    const int maxDepth = 14;
    std::printf("stretch tree of depth %d\t check: %ld\n", maxDepth + 1, check(*make(maxDepth + 1)));
    // Stays alive while the loop below creates and drops the short-lived trees.
    const auto longLived = make(maxDepth);
    for (int depth = 4; depth <= maxDepth; depth += 2) {
        // Fewer rounds for deeper trees keep the work per depth similar: 16384 at depth 4, 16 at
        // depth 14.
        const long iterations = 1L << (maxDepth - depth + 4);
        long total = 0;
        for (long i = 0; i < iterations; ++i) total += check(*make(depth));
        std::printf("%ld\t trees of depth %d\t check: %ld\n", iterations, depth, total);
    }
    std::printf("long lived tree of depth %d\t check: %ld\n", maxDepth, check(*longLived));
}
