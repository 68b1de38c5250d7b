seed = 42


def random_letter():
    global seed
    seed = (seed * 3877 + 29573) % 139968
    return "ACGT"[seed % 4]


def complement(letter):
    if letter == "A":
        return "T"
    if letter == "T":
        return "A"
    if letter == "G":
        return "C"
    return "G"


lines = []
for i in range(2000):
    line = ""
    for k in range(60):
        line += random_letter()
    lines.append(line)

reversed_lines = []
gc = 0
for line in lines:
    out = ""
    j = len(line) - 1
    while j >= 0:
        out += complement(line[j])
        if line[j] == "G" or line[j] == "C":
            gc = gc + 1
        j = j - 1
    reversed_lines.append(out)

total = 0
for line in reversed_lines:
    total = total + len(line)
print(reversed_lines[0])
print(reversed_lines[len(reversed_lines) - 1])
print(str(total) + " " + str(gc))
