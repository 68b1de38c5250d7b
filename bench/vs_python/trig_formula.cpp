// Sines, cosines and logarithms of formulas at -O2, on long double as the
// language's decimals are: the limit the generated program is held against.
// Most of its time is the long double functions themselves.
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

long double waves(const std::vector<long double>& xs, const std::vector<long double>& ys) {
    long double total = 0.0L;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const long double a = xs[i];
        const long double b = ys[i];
        total = total + std::sin(a * b + 0.5L) * std::cos(a - b) + std::log(a + b * b + 1.0L);
    }
    return total;
}

}  // namespace

int main() {
    std::vector<long double> xs, ys;
    for (int i = 0; i < 1500; ++i) {
        xs.push_back(i * 0.002L);
        ys.push_back(1.0L + i * 0.001L);
    }
    long double total = 0.0L;
    for (int round = 0; round < 200; ++round) total = total + waves(xs, ys);
    std::printf("%lld\n", static_cast<long long>(std::floor(total)));
    return 0;
}
