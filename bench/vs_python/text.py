text = ""
for i in range(100000):
    text = text + "ab"
print(len(text))
