// The collapse half of the benchmark: one tower of a given number of fragments, let go at once,
// stepped for five seconds by stock Bullet and by our destruction path, in the same process.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BuildingPlan;
}

namespace ruinfield::bench {

// Step times in milliseconds, in the order they were taken.
struct StepTimes {
    std::vector<double> ms;
    double percentile(double p) const;
    double median() const { return percentile(0.5); }
};

// A tower of blocks on a 2 x 2 footprint, as many floors as make about `fragments` fragments.
std::shared_ptr<engine::BuildingPlan> towerOf(int fragments);

// Every fragment a dynamic convex hull in a default world, stepped `steps` times at 60 Hz.
StepTimes stockCollapse(const engine::BuildingPlan& plan, int steps);

struct OurCollapse {
    StepTimes collapse;     // the first step includes letting go of the whole building
    double standingMs = 0;  // a step of the standing building on its turning plot
    int piled = 0;          // fragments that came to rest in the rubble
};
OurCollapse ourCollapse(std::shared_ptr<engine::BuildingPlan> plan, int steps, const std::string& content);

}  // namespace ruinfield::bench
