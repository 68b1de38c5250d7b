import math


def total_distance(xs, ys):
    total = 0.0
    for i in range(len(xs)):
        a = xs[i]
        b = ys[i]
        total = total + math.sqrt(a * a + b * b)
    return total


xs = []
ys = []
for i in range(1000):
    xs.append(i * 0.001)
    ys.append(3.0 - i * 0.002)
total = 0.0
for _ in range(400):
    total = total + total_distance(xs, ys)
print(math.floor(total))
