text = ""
for i in range(20000):
    text += "ACGT"[(i * 7 + i // 3) % 4]
a_count = 0
gc = 0
for _ in range(40):
    j = len(text) - 1
    while j >= 0:
        if text[j] == "A":
            a_count = a_count + 1
        elif text[j] == "G" or text[j] == "C":
            gc = gc + 1
        j = j - 1
print(str(a_count) + " " + str(gc))
