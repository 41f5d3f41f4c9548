// Times the destruction's heavy paths on the tower: fracturing at load, a step of a standing
// (turning) building, and steps with every fragment falling at once.
//
//   destruction_bench [--budget N] [--steps N] [--building Buildings/Tower]
#include "engine/core/Log.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {
// The steady clock does not follow changes to the system time, so a difference is never negative;
// the result keeps fractions of a millisecond.
double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

// The phases share one world and depend on their order: the plan is fractured, the body takes it,
// the standing steps run, and only then is the body activated. Timing the standing steps after
// activation would measure a different state.
int main(int argc, char** argv) {
    int budget = 300;
    int steps = 180;
    std::string building = "Buildings/Tower";
    // Options are read as name and value pairs, so a last argument without a partner is ignored,
    // as is a pair with an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--budget"))
            budget = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--steps"))
            steps = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--building"))
            building = argv[i + 1];
    }
    Runtime rt({RUINFIELD_CONTENT, {}});
    Physics& physics = rt.addSystem<Physics>();
    GameObject* plot = rt.world().create("plot");
    GameObject* ground = rt.world().create("ground", &plot->transform());
    // Half the box's height of 1, which puts its top face at the plot's zero height, where the
    // tower is placed.
    ground->transform().setLocalPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({80, 1, 80});

    auto json = rt.assets().loadJson(building);
    if (!json) return 1;
    // The clock starts after the JSON is loaded, so the fracture figure covers turning it into a
    // plan and fracturing that plan, but no file reading.
    auto t0 = std::chrono::steady_clock::now();
    auto plan = BuildingPlan::fromJson(*json, building);
    plan->fracture();
    const double fractureMs = msSince(t0);

    GameObject* o = rt.world().create("tower", &plot->transform());
    auto* body = o->addComponent<FracturedBody>();
    body->setFragmentBudget(budget);
    t0 = std::chrono::steady_clock::now();
    body->setPlan(plan);
    const double buildMs = msSince(t0);
    const float dt = 1.0f / 60;

    // A standing building on a turning plot.
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 60; ++i) {
        // The tower and ground are children of the plot, so turning it before the step moves both,
        // and the averaged time includes that change.
        plot->transform().setEulerAngles({0, float(i) * 0.1f, 0});
        physics.step(dt);
    }
    const double standingMs = msSince(t0) / 60;

    // Activation happens before the first clock reading, so its own call is not part of the first
    // falling step.
    body->activate(true);
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        t0 = std::chrono::steady_clock::now();
        physics.step(dt);
        times.push_back(msSince(t0));
    }
    double sum = 0;
    for (double t : times) sum += t;
    // Sorting works on a copy because times.front() must remain the first step in time order.
    // Steps is at least 1, so front, back and the median index exist; 180 steps read index 90, the
    // upper of the two middle values.
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    fmt::print("fragments           {}\n", body->fragments().size());
    fmt::print("budget              {}\n", budget);
    fmt::print("fracture            {:.1f} ms\n", fractureMs);
    fmt::print("build bodies        {:.1f} ms\n", buildMs);
    fmt::print("standing step       {:.3f} ms\n", standingMs);
    fmt::print("falling: first step {:.2f} ms\n", times.front());
    fmt::print("falling: mean       {:.2f} ms over {} steps\n", sum / double(times.size()), times.size());
    fmt::print("falling: median     {:.2f} ms, worst {:.2f} ms\n", sorted[sorted.size() / 2], sorted.back());
    fmt::print("after: moving {}, rubble {}, dynamic {}\n", body->movingCount(), body->rubbleCount(),
               body->countInState(FragmentState::Dynamic));
    return 0;
}
