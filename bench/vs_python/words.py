seed = 42
parts = []
for _ in range(200000):
    seed = (seed * 1103515245 + 12345) % 2147483648
    parts.append("w" + str(seed % 5000))
words = " ".join(parts).split(" ")
counts = {}
for word in words:
    counts[word] = 0
for word in words:
    counts[word] += 1
most = 0
for word in counts:
    if counts[word] > most:
        most = counts[word]
print(str(len(words)) + " " + str(len(counts)) + " " + str(counts["w42"]) + " " + str(most))
