seed = 42


def next_value():
    global seed
    seed = (seed * 3877 + 29573) % 139968
    return seed


total = 0
for i in range(2000000):
    total = total + next_value() % 10
print(total, seed)
