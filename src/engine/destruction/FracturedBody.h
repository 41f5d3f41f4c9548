// A fractured building: its fragments, what still stands, what moves and what lies as rubble.
//
// The body reads a building (content/Buildings/*.json), fractures it at load and makes one
// fragment object per cell below its own object. Standing fragments are one static compound
// in the body's frame, so turning the building's plot costs one transform a step and a standing
// building costs nothing more. A knocked-loose fragment becomes a rigid body: the first
// `fragmentBudget` collide with everything (as boxes inside their shrunken hulls); the rest fly
// on their own, bounce on the plot's ground and are not seen by queries. Debris that has lain still for
// `settleTime` turns into static rubble in the body's frame, so that it turns with the plot and later debris
// piles on it.
//
// A body of the scene (a swinging ball, say) that strikes standing fragments faster than a
// few units a second knocks them loose.
//
// After every activation the standing fragments that lost their path through neighbours to a
// fragment on the ground come loose too: nothing hangs in the air.
#pragma once

#include "engine/destruction/BuildingPlan.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderSource.h"
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class btTransform;
class btVector3;
class btCollisionWorld;
class btRigidBody;

namespace engine {

class FracturedBody : public Component, public RenderSource, private Physics::StepListener {
    RF_COMPONENT(FracturedBody, Component)
public:
    FracturedBody();
    ~FracturedBody() override;
    static void describe(Fields<FracturedBody>& f) {
        f("building", &FracturedBody::building_);
        f("fragmentBudget", &FracturedBody::fragmentBudget_);
        f("settleTime", &FracturedBody::settleTime_);
    }

    // The building, as a resource path ("Buildings/Tower"): loaded at awake, or at once when
    // set on a body that is awake.
    const std::string& building() const { return building_; }
    void setBuilding(std::string path);
    // Builds from a plan at once (fractured if it was not), in place of the building file.
    void setPlan(std::shared_ptr<BuildingPlan> plan);
    const BuildingPlan* plan() const { return plan_.get(); }

    int fragmentBudget() const { return fragmentBudget_; }
    void setFragmentBudget(int n) { fragmentBudget_ = n; }
    float settleTime() const { return settleTime_; }
    void setSettleTime(float s) { settleTime_ = s; }
    // Standing fragments come loose at most this many a physics step; the rest wait their turn in
    // the order they were knocked, so a big blast spreads outward and a cut tower crumbles upward
    // over a few steps instead of dropping hundreds of bodies in one. The whole collapse of
    // `activate` is not held back.
    int releasePerStep() const { return releasePerStep_; }
    void setReleasePerStep(int n) { releasePerStep_ = std::max(n, 1); }

    // Every fragment, in the order of the plan.
    const std::vector<Fragment*>& fragments() const { return fragments_; }
    int countInState(FragmentState s) const;
    int standingCount() const;
    int movingCount() const { return int(moving_.size()); }
    int rubbleCount() const;
    // Loose fragments that collide with everything, at most the budget.
    int fullyCollidingCount() const { return fullCount_; }

    // Knocks every fragment loose: the whole building collapses.
    void activate(bool connectivityCheck = true);
    // Knocks one loose with a change of velocity (or queues it, see `releasePerStep`).
    void knock(Fragment& f, Vec3 velocityChange, bool connectivityCheck = true);
    // Lets whatever lost its way to the ground fall, the lowest first.
    void checkConnectivity();
    // Standing fragments knocked but still waiting for their step to come loose.
    int waitingCount() const { return int(waiting_.size() - waitingHead_); }
    // Sets the body up anew from its plan: every fragment stands in its place again.
    void initialize();

    // Standing fragments go out merged in runs of a few hundred and the rubble merged, both in the body's
    // frame; moving fragments merged in the world's frame.
    void collect(Renderer& renderer) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Fragment;
    struct Piece;
    struct Compound;
    struct StaticRay;
    // What a lying flyer rests on is as it was while no static fragment of any body has gone and
    // the body has not moved: (removals so far, the body's transform version).
    using LieMark = std::pair<unsigned long, unsigned long>;
    static inline unsigned long staticRemovals_ = 0;
    void build();
    void loadBuilding();
    void teardownPhysics();
    struct Release {
        int piece;
        Vec3 velocity;
        bool spin;
    };
    // Loosens at once while this step's release allows, else queues.
    void loosen(int i, Vec3 velocity, bool spin);
    void loosenNow(int i, Vec3 velocity, bool spin);
    void releaseWaiting();
    void clearWaiting();
    void settle(int i);
    void drop(int i);
    void hide(int i);
    void show(int i);
    void syncCompounds();
    void breakOnImpact(btCollisionWorld& world);
    std::vector<char> restingOnMovers(btCollisionWorld& world) const;
    bool underSettled(const Piece& p) const;
    bool fly(Piece& p, float dt, const btVector3& gravity, float groundY, const Physics* physics);
    void beforeStep(float dt) override;
    void afterStep(float dt) override;
    bool isStanding(int i) const;
    void standingChanged(int i);
    btTransform bodyPose() const;

    std::string building_;
    int fragmentBudget_ = 300;
    float settleTime_ = 0.6f;
    int releasePerStep_ = 40;
    int releasedThisStep_ = 0;      // standing fragments loosened since the last step
    std::vector<Release> waiting_;  // from `waitingHead_` on, in turn
    std::size_t waitingHead_ = 0;
    std::shared_ptr<BuildingPlan> plan_;
    std::vector<Fragment*> fragments_;  // the live ones
    std::vector<Fragment*> byIndex_;    // by plan index; null once destroyed
    std::vector<Piece> pieces_;
    std::vector<int> moving_;
    // The poses of the moving pieces as a step began, in the order of `moving_`: the drawing
    // reads these while that step simulates.
    struct Pose {
        Quat rotation;
        Vec3 position;
    };
    std::vector<Pose> movingPoses_;
    // Bodies taken out of the world in this step, freed at the next: the step's predictive
    // contacts still name them until the world steps again.
    std::vector<std::unique_ptr<btRigidBody>> retired_;
    // The pieces that settled in the last step: a flyer lying where one came to rest takes its step
    // again, and comes up onto it.
    struct Landing;
    std::vector<Landing> landings_;
    Compound* chunkAt(std::unordered_map<long long, Compound*>& cells, Vec3 local);
    std::vector<std::unique_ptr<Compound>> compounds_;
    std::unordered_map<long long, Compound*> standingCells_, rubbleCells_;
    std::vector<std::shared_ptr<Mesh>> chunks_;  // standing fragments, a run of the plan's each
    std::vector<bool> chunkDirty_;
    std::shared_ptr<Mesh> rubbleMesh_, movingMesh_, flyingMesh_;
    // Flyers cast no shadow: small and quick, they would cost the shadow pass their triangles again.
    std::shared_ptr<Material> material_, flyerMaterial_;
    bool rubbleDirty_ = true;       // the rubble mesh is made again
    std::vector<int> rubbleAdded_;  // pieces come to rest since it was last made, to add to it
    int fullCount_ = 0;
    bool built_ = false;
    bool listening_ = false;
    bool connectivityPending_ = false;
    unsigned long poseVersion_ = 0;
};

}  // namespace engine
