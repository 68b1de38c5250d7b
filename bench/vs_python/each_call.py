def score(word):
    return len(word.encode("utf-8")) * 3 % 7


words = []
for i in range(200000):
    words.append("சொல்" + str(i % 97) + "முடிவு")
total = 0
longer = 0
for word in words:
    total = total + score(word)
for word in words:
    if len(word.encode("utf-8")) > 31:
        longer = longer + 1
for word in words:
    total = total + abs(0 - len(word.encode("utf-8")))
print(str(total) + " " + str(longer))
