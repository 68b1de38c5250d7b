// matrix-norm at -O2: the limit the generated program is held against.
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Estimates the largest singular value of a matrix whose entries are computed on demand by this
// formula. Its integer division is exact, as one of two neighbouring numbers is even: a(1, 2) is
// 1/8. matrixNorm() repeatedly applies the matrix and its transpose through times().
double a(long i, long j) { return 1.0 / ((i + j) * (i + j + 1) / 2 + i + 1); }

std::vector<double> times(const std::vector<double>& v, long n, bool transposed) {
    std::vector<double> result;
    for (long i = 0; i < n; ++i) {
        double total = 0;
        for (long j = 0; j < n; ++j) total += (transposed ? a(j, i) : a(i, j)) * v[j];
        result.push_back(total);
    }
    return result;
}

double matrixNorm(long n) {
    std::vector<double> u(n, 1.0), v = u;
    for (int step = 0; step < 10; ++step) {
        v = times(times(u, n, false), n, true);
        u = times(times(v, n, false), n, true);
    }
    double vbv = 0, vv = 0;
    for (long i = 0; i < n; ++i) {
        // The ratio of these sums approximates the squared norm, hence the root.
        vbv += u[i] * v[i];
        vv += v[i] * v[i];
    }
    return std::sqrt(vbv / vv);
}

}  // namespace

int main() {
    std::printf("%.6f\n", matrixNorm(100));
    std::printf("%.6f\n", matrixNorm(300));
}
