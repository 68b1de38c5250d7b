# The sieve of Eratosthenes to 5,000,000, written the way a newcomer writes
# it: a list of marks built by appending in a loop, the multiples of each
# prime crossed out, the primes counted.
limit = 5000000
marks = []
for i in range(limit + 1):
    marks.append(1)
marks[0] = 0
marks[1] = 0
i = 2
while i * i <= limit:
    if marks[i] == 1:
        j = i * i
        while j <= limit:
            marks[j] = 0
            j += i
    i += 1
count = 0
for mark in marks:
    count += mark
print(count)
