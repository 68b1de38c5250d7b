table = {}
for i in range(100000):
    table["சாவி" + str(i)] = i
total = 0
for i in range(100000):
    total = total + table["சாவி" + str(i)]
print(str(total) + " " + str(len(table)))
