/*
 * Times a siege at three depths: the whole game without a picture, the game with its picture, and
 * the physics bodies alone. `BareCrowd` copies the colliders of a running `Siege` into a separate
 * Bullet world, where `Chase` pushes the bodies towards the car and `Step` resolves the contacts.
 * Comparing `Frame` with `BareBodies` at the same crowd size shows how much of a frame goes to
 * other things than the solver.
 */
#include "engine/content/content.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/shapes.hpp"
#include "game/components/car.hpp"
#include "measuring.hpp"
#include "siege.hpp"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace Testing {
namespace {

/// The bodies of a siege as they stand, in a world of Bullet's alone. The car is a fixed box, and there is no ground,
/// which zombies do not meet in the game either.
class BareCrowd {
public:
    explicit BareCrowd(const Siege& siege) : _goal(ToBullet(PositionOf(siege.Car()))) {
        _world.getSolverInfo().m_numIterations =
            Content::Load<PhysicsSettings>("config/physics.yaml")->SolverIterations;
        _world.setForceUpdateAllAabbs(false);
        // A mass of zero makes the body static in Bullet, which is how `Chase` tells the car from
        // the zombies.
        Add(*siege.Car().Get<CarProvider>().Collider, 0.0f);
        for (auto [zombie, character] : siege.Zombies()) {
            const Rigidbody& original = *character.Collider->AttachedRigidbody();
            btRigidBody& body = Add(*character.Collider, original.Mass);
            body.setFriction(original.Friction);
            body.setDamping(original.LinearDamping, original.AngularDamping);
            // Without vertical movement, gravity cannot pull the bodies down through the missing
            // ground.
            body.setLinearFactor({1.0f, 0.0f, 1.0f});
            // A body that fell asleep would drop out of the simulation and make the step look
            // cheaper.
            body.setActivationState(DISABLE_DEACTIVATION);
            _acceleration = siege.Data().BalanceData->EnemySpeed * zombie.Get<Stats>()[StatType::Speed].Value;
        }
    }

    void Chase() {
        for (const auto& body : _bodies) {
            if (!body->isStaticObject()) {
                // The product works by component and drops the height, so the heading lies flat.
                const btVector3 heading = ((_goal - body->getCenterOfMassPosition()) * btVector3{1, 0, 1}).normalized();
                body->setLinearVelocity(body->getLinearVelocity() + heading * _acceleration * Time::kPhysicsStep);
            }
        }
    }

    // With zero substeps allowed, Bullet takes exactly one step of the given length instead of
    // saving up time for fixed ones.
    void Step() { _world.stepSimulation(Time::kPhysicsStep, 0); }

private:
    btRigidBody& Add(const Collider& collider, float mass) {
        const Volume volume = collider.WorldVolume();
        // No inertia is given, so it stays zero, which Bullet treats as a body that cannot be
        // turned.
        btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, _shapes.emplace_back(MakeShape(volume)).get()};
        info.m_startWorldTransform = ToBullet(volume.Frame);
        _world.addRigidBody(_bodies.emplace_back(std::make_unique<btRigidBody>(info)).get());
        return *_bodies.back();
    }

    btVector3 _goal;
    float _acceleration = 0.0f;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared last, so that it is built after the parts it points to and destroyed before them
    // and before the bodies and shapes it still refers to.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

void Frame(benchmark::State& state) {
    Siege siege{static_cast<int>(state.range())};
    for ([[maybe_unused]] auto iteration : state) {
        siege.Step();
    }
    siege.CheckItGoesOn();
}
BENCHMARK(Frame)->Arg(100)->Arg(200)->Arg(800);

void BareBodies(benchmark::State& state) {
    constexpr int kStepsToSettle = 100;
    // The siege is a temporary that ends with this line, so the crowd must copy what it needs and
    // keep no reference to it.
    BareCrowd crowd{Siege{static_cast<int>(state.range())}};
    for (int step = 0; step < kStepsToSettle; ++step) {
        crowd.Chase();
        crowd.Step();
    }
    for ([[maybe_unused]] auto iteration : state) {
        crowd.Chase();
        // Only the solver's step counts; the chasing before it stays out of the manual time.
        state.SetIterationTime(SecondsFor([&] { crowd.Step(); }));
    }
}
BENCHMARK(BareBodies)->Arg(100)->Arg(200)->Arg(800)->UseManualTime();

/// The game and its picture together, in a fight as large as the campaign's largest.
void DrawnFrame(benchmark::State& state) {
    constexpr int kZombies = 60;
    Siege siege{kZombies, AtLevel(1).WithPicture()};
    Quality::SetLevel(QualityOf(state));
    siege.Runtime().SetDrawing(true);
    siege.Wait(0.5s);
    for ([[maybe_unused]] auto iteration : state) {
        siege.Step();
    }
    Report(state, LastPicture());
    // The check plays on for another second, which needs no pictures.
    siege.Runtime().SetDrawing(false);
    siege.CheckItGoesOn();
}
BENCHMARK(DrawnFrame)->Apply(AtEachQuality);

} // namespace
} // namespace Testing
