import math


def compute(distances, dt):
    total = 0.0
    for i in range(len(distances)):
        d = distances[i]
        mag = dt / (d * d * d)
        total = total + mag
    return total


distances = []
for i in range(1, 1001):
    distances.append(i * 0.01 + 1.0)
total = 0.0
for _ in range(400):
    total = total + compute(distances, 0.01)
print(math.floor(total * 1000))
