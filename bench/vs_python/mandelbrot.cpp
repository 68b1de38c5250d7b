// Mandelbrot at -O2, with the language's decimals (long double).
#include <cstdio>

// Tests each point of a 400 by 400 grid for staying bounded over 50 steps, then prints how many
// did and a checksum of their positions.
int main() {
    const int size = 400;
    const int steps = 50;
    long long inside = 0;
    long long checksum = 0;
    for (int y = 0; y < size; ++y) {
        const long double ci = 2.0L * y / size - 1.0L;
        for (int x = 0; x < size; ++x) {
            const long double cr = 2.0L * x / size - 1.5L;
            long double zr = 0, zi = 0, tr = 0, ti = 0;
            for (int i = 0; i < steps && tr + ti <= 4.0L; ++i) {
                // zi comes first because it needs the old zr; tr and ti still hold the previous
                // squares.
                zi = 2.0L * zr * zi + ci;
                zr = tr - ti + cr;
                tr = zr * zr;
                ti = zi * zi;
            }
            if (tr + ti <= 4.0L) {
                ++inside;
                checksum = (checksum * 31 + x + y) % 1000003;
            }
        }
    }
    std::printf("%lld %lld\n", inside, checksum);
}
