ALU = ("GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGGGAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGACCAGCCTGGCCAACATGGTGAAA"
       "CCCCGTCTCTACTAAAAATACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCAGCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGGAGGC"
       "GGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCCAGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA")

seed = 42


def random_number(limit):
    global seed
    seed = (seed * 3877 + 29573) % 139968
    return limit * seed / 139968


def repeat_fasta(name, text, n):
    print(name)
    k = 0
    length = len(text)
    while n > 0:
        width = 60 if n > 60 else n
        line = ""
        for _ in range(width):
            line += text[k]
            k = k + 1
            if k == length:
                k = 0
        print(line)
        n = n - width


def random_fasta(name, letters, chances, n):
    print(name)
    cumulative = []
    total = 0.0
    for chance in chances:
        total = total + chance
        cumulative.append(total)
    last = len(letters) - 1
    while n > 0:
        width = 60 if n > 60 else n
        line = ""
        for _ in range(width):
            r = random_number(1.0)
            j = 0
            while j < last and cumulative[j] < r:
                j = j + 1
            line += letters[j]
        print(line)
        n = n - width


n = 100000
repeat_fasta(">ONE Homo sapiens alu", ALU, 2 * n)
random_fasta(">TWO IUB ambiguity codes", ["a", "c", "g", "t", "B", "D", "H", "K", "M", "N", "R", "S", "V", "W", "Y"],
             [0.27, 0.12, 0.12, 0.27, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02], 3 * n)
random_fasta(">THREE Homo sapiens frequency", ["a", "c", "g", "t"],
             [0.3029549426680, 0.1979883004921, 0.1975473066391, 0.3015094502008], 5 * n)
