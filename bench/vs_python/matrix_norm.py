import math


def a(i, j):
    return 1.0 / ((i + j) * (i + j + 1) // 2 + i + 1)


def times(v, n, transposed):
    result = []
    for i in range(n):
        total = 0.0
        for j in range(n):
            total += (a(j, i) if transposed else a(i, j)) * v[j]
        result.append(total)
    return result


def matrix_norm(n):
    u = [1.0] * n
    v = u
    for _ in range(10):
        v = times(times(u, n, False), n, True)
        u = times(times(v, n, False), n, True)
    vbv = 0.0
    vv = 0.0
    for i in range(n):
        vbv += u[i] * v[i]
        vv += v[i] * v[i]
    return math.sqrt(vbv / vv)


print("%.6f" % matrix_norm(100))
print("%.6f" % matrix_norm(300))
