import math


def waves(xs, ys):
    total = 0.0
    for i in range(len(xs)):
        a = xs[i]
        b = ys[i]
        total = total + math.sin(a * b + 0.5) * math.cos(a - b) + math.log(a + b * b + 1.0)
    return total


xs = []
ys = []
for i in range(1500):
    xs.append(i * 0.002)
    ys.append(1.0 + i * 0.001)
total = 0.0
for _ in range(200):
    total = total + waves(xs, ys)
print(math.floor(total))
