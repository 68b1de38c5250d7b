numbers = []
for i in range(1000000):
    numbers.append(i)
total = 0
for i in range(len(numbers)):
    total = total + numbers[i]
print(str(total) + " " + str(len(numbers)))
