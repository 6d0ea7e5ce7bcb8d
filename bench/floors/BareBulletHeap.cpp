// The floor of the physics figure: bench/PhysicsBench's heap of 200 props built in Bullet alone,
// with the settings the engine gives its world and bodies (friction, no bounce, damping, sleeping
// thresholds, continuous collision, box margins, 10 solver passes, bounds of sleeping bodies left
// alone, one 0.02 s step per frame and no sub-steps).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBodies = 200;
constexpr int kPerRow = 10;
constexpr float kSpacing = 0.8f;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 150;

class Heap {
public:
    Heap()
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_), box_(btVector3(0.25f, 0.25f, 0.25f)),
          ball_(0.25f), floor_(btVector3(20, 0.5f, 20)) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.getSolverInfo().m_numIterations = 10;
        world_.setForceUpdateAllAabbs(false);
        box_.setMargin(0.025f);
        add(floor_, 0, btVector3(0, -0.5f, 0));
        for (int i = 0; i < kBodies; ++i) {
            const int layer = i / (kPerRow * kPerRow), row = (i / kPerRow) % kPerRow, col = i % kPerRow;
            const float shift = layer % 2 ? kSpacing / 2 : 0;
            add(i % 2 ? static_cast<btCollisionShape&>(ball_) : box_, 1,
                btVector3((col - kPerRow / 2) * kSpacing + shift, 1 + layer * kSpacing, (row - kPerRow / 2) * kSpacing + shift));
        }
    }
    ~Heap() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
    }
    void Step() { world_.stepSimulation(kStep, 0, kStep); }

private:
    void add(btCollisionShape& shape, float mass, btVector3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        motions_.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btRigidBody::btRigidBodyConstructionInfo info(mass, motions_.back().get(), &shape, inertia);
        info.m_friction = 0.6f;
        info.m_restitution = 0;
        info.m_angularDamping = 0.04875f;  // the engine's default angular drag of 0.05 per second at this step
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        if (mass > 0) {
            bodies_.back()->setCcdMotionThreshold(0.25f);
            bodies_.back()->setCcdSweptSphereRadius(0.2f);
        }
        world_.addRigidBody(bodies_.back().get());
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape box_;
    btSphereShape ball_;
    btBoxShape floor_;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BM_BareHeapOf200Settling(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto heap = std::make_unique<Heap>();
        heap->Step();  // untimed, as bench/PhysicsBench's first step, which builds the engine's bodies
        state.ResumeTiming();
        for (int i = 1; i < kSettleSteps; ++i) heap->Step();
        state.PauseTiming();
        heap.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(kSettleSteps - 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareHeapOf200Settling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
