import math

x = []
vx = []


def step(m, dt):
    for i in range(len(x)):
        dx = x[i] - 50.0
        vx[i] -= dx * m * dt
        x[i] += dt * vx[i]


for i in range(200):
    vx.append(0.0)
    x.append(i * 0.5)
for _ in range(2000):
    step(1.5, 0.01)
print(str(math.floor(x[7] * 1000)) + " " + str(math.floor(vx[3] * 1000)))
