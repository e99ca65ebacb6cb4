#pragma once

// Short paid tasks, one at a time. A giver's offers follow from where he stands and from how many jobs are done
// (job_offers.h). The open world ticks the active job while the player is outdoors. Nothing of this is saved.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "game/activities/jobs/job_offers.h"

namespace mt {

class Node;
class PlayerController;

class Jobs {
public:
    /// An offer that was taken.
    struct Job : JobOffer {
        Ref<Node> root{};  ///< Holds whatever the job puts in the world, and goes when the job ends.
        Ref<Node> cat{};
    };

    struct Giver {
        std::string_view name;
        bool female = false;
        int seed = 0;
        Vec3 from{};  ///< The distances of his offers count from here.
    };

    /// Empty without a job. A job that is being ticked stays alive until its tick returns, even if this is reset.
    static inline std::shared_ptr<Job> Active;
    /// Since the program started.
    static inline int Completed = 0;

    static bool IsActive(JobType type) { return Active && Active->type == type; }
    /// Where the map points: at the lost cat once it is about, and at the origin without a job.
    static Vec3 Target();

    /// Stands him there, marked as somebody who has work.
    static void PlaceGiver(Node& parent, Vec3 position, float yaw, const Giver& giver);
    static std::vector<JobOffer> Offers(Vec3 from, int seed);
    /// Opens the giver's dialogue: his offers, or the chance to give up the active job.
    static void Talk(std::string_view giver, int seed, Vec3 from);
    /// Refused while a job is active, without a licence for driving, and when the parcel is too heavy.
    static bool Accept(const JobOffer& offer);
    static void Cancel();
    /// Ends the active job, without pay or a word, and removes what it put in the world.
    static void End();
    /// For a new level: forgets the job without a word.
    static void Reset();

    static void Tick(PlayerController& player);
    /// The player has petted the animal on that node.
    static void OnPet(const Node& animal);
};

}  // namespace mt
