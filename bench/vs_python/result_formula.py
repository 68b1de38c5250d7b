seed = 42


def random_value(limit):
    global seed
    seed = (seed * 3877 + 29573) % 139968
    return limit * seed / 139968


def count(cumulative, n):
    counts = [0, 0, 0, 0]
    for i in range(n):
        r = random_value(1.0)
        j = 0
        while j < 3 and cumulative[j] < r:
            j = j + 1
        counts[j] = counts[j] + 1
    return counts


print(count([0.3, 0.5, 0.7, 1.0], 1000000))
