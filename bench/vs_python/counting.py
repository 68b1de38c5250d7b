def make_sequence(n):
    seed = 7
    letters = "ACGT"
    sequence = ""
    for _ in range(n):
        seed = (seed * 1103515245 + 12345) % 2147483648
        sequence += letters[(seed // 65536) % 4]
    return sequence


def pieces(sequence, k):
    found = []
    for i in range(len(sequence) - k + 1):
        piece = ""
        for j in range(k):
            piece += sequence[i + j]
        found.append(piece)
    return found


def count(sequence, k):
    found = pieces(sequence, k)
    counts = {}
    for piece in found:
        counts[piece] = 0
    for piece in found:
        counts[piece] += 1
    return counts


sequence = make_sequence(50000)
for k in [1, 2]:
    counts = count(sequence, k)
    for piece in sorted(counts):
        print(piece + " " + str(counts[piece]))
for k in [3, 4, 6, 12, 18]:
    counts = count(sequence, k)
    most = 0
    for piece in counts:
        if counts[piece] > most:
            most = counts[piece]
    print(str(k) + " " + str(len(counts)) + " " + str(most))
