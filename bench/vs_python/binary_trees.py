def make(depth):
    if depth == 0:
        return []
    return [make(depth - 1), make(depth - 1)]


def check(tree):
    if len(tree) == 0:
        return 1
    return 1 + check(tree[0]) + check(tree[1])


max_depth = 14
stretch = max_depth + 1
print("stretch tree of depth " + str(stretch) + "\t check: " + str(check(make(stretch))))
long_lived = make(max_depth)
depth = 4
while depth <= max_depth:
    iterations = 1 << (max_depth - depth + 4)
    total = 0
    for _ in range(iterations):
        total += check(make(depth))
    print(str(iterations) + "\t trees of depth " + str(depth) + "\t check: " + str(total))
    depth += 2
print("long lived tree of depth " + str(max_depth) + "\t check: " + str(check(long_lived)))
