// n-body at -O2: the limit the generated program is held against.
#include <cmath>
#include <cstdio>

namespace {

// Simulates five bodies attracting one another and prints the total energy at the start, after
// 1000 steps and after 100000. All functions work on the one global array, which advance() changes
// in place. offsetMomentum() has to run before the first step.
const double kPi = 3.141592653589793;
const double kSolarMass = 4 * kPi * kPi;
const double kDays = 365.24;

struct Body {
    double x, y, z, vx, vy, vz, mass;
};

// The table's velocities are per day, and kDays turns them into per year. The first body starts at
// rest and gets its velocity from offsetMomentum().
Body bodies[] = {
    {0, 0, 0, 0, 0, 0, kSolarMass},
    {4.84143144246472090, -1.16032004402742839, -0.103622044471123109, 0.00166007664274403694 * kDays,
     0.00769901118419740425 * kDays, -0.0000690460016972063023 * kDays, 0.000954791938424326609 * kSolarMass},
    {8.34336671824457987, 4.12479856412430479, -0.403523417114321381, -0.00276742510726862411 * kDays,
     0.00499852801234917238 * kDays, 0.0000230417297573763929 * kDays, 0.000285885980666130812 * kSolarMass},
    {12.8943695621391310, -15.1111514016986312, -0.223307578892655734, 0.00296460137564761618 * kDays,
     0.00237847173959480950 * kDays, -0.0000296589568540237556 * kDays, 0.0000436624404335156298 * kSolarMass},
    {15.3796971148509165, -25.9193146099879641, 0.179258772950371181, 0.00268067772490389322 * kDays,
     0.00162824170038242295 * kDays, -0.0000951592254519715870 * kDays, 0.0000515138902046611451 * kSolarMass},
};
// Must match the number of rows above, since the pair loops index by it.
const int kBodies = 5;

void offsetMomentum() {
    double px = 0, py = 0, pz = 0;
    for (const Body& b : bodies) {
        px += b.vx * b.mass;
        py += b.vy * b.mass;
        pz += b.vz * b.mass;
    }
    // The first body was at rest when summed, so giving it the opposite of the others' momentum
    // brings the total to zero.
    bodies[0].vx = -px / kSolarMass;
    bodies[0].vy = -py / kSolarMass;
    bodies[0].vz = -pz / kSolarMass;
}

double energy() {
    double e = 0;
    for (int i = 0; i < kBodies; ++i) {
        const Body& b = bodies[i];
        e += 0.5 * b.mass * (b.vx * b.vx + b.vy * b.vy + b.vz * b.vz);
        // Starting at i + 1 takes each pair once, ten pairs for five bodies.
        for (int j = i + 1; j < kBodies; ++j) {
            const Body& c = bodies[j];
            const double dx = b.x - c.x, dy = b.y - c.y, dz = b.z - c.z;
            e -= b.mass * c.mass / std::sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    return e;
}

void advance(double dt) {
    for (int i = 0; i < kBodies; ++i) {
        Body& b = bodies[i];
        for (int j = i + 1; j < kBodies; ++j) {
            Body& c = bodies[j];
            const double dx = b.x - c.x, dy = b.y - c.y, dz = b.z - c.z;
            const double d2 = dx * dx + dy * dy + dz * dz;
            // The time step over the cubed distance: at distance 2, d2 is 4 and mag is dt / 8.
            // Multiplying by dx, dy and dz leaves an inverse-square pull.
            const double mag = dt / (d2 * std::sqrt(d2));
            const double bm = b.mass * mag, cm = c.mass * mag;
            // Each body is scaled by the other's mass and the signs are opposite, so the pair's
            // total momentum is unchanged.
            b.vx -= dx * cm;
            b.vy -= dy * cm;
            b.vz -= dz * cm;
            c.vx += dx * bm;
            c.vy += dy * bm;
            c.vz += dz * bm;
        }
    }
    // Positions move only after all pairs are done; otherwise later pairs would mix old and new
    // positions.
    for (Body& b : bodies) {
        b.x += dt * b.vx;
        b.y += dt * b.vy;
        b.z += dt * b.vz;
    }
}

}  // namespace

int main() {
    offsetMomentum();
    std::printf("%.6f\n", energy());
    for (int i = 0; i < 1000; ++i) advance(0.01);
    std::printf("%.6f\n", energy());
    for (int i = 0; i < 99000; ++i) advance(0.01);
    std::printf("%.6f\n", energy());
}
