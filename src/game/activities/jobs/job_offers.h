#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace mt {

struct WorldLayout;

enum class JobType {
    Dostava,     ///< Carry a parcel to another town.
    Vozac,       ///< Drive goods there.
    Razbojnici,  ///< Clear a bandit camp.
    Macka,       ///< Find a lost cat and pet it.
    Vidikovac,   ///< Climb to a viewpoint.
    Ispit,       ///< The practical driving exam, which nobody offers: it only borrows the job slot.
};

/// What a job asks and what it pays.
struct JobOffer {
    JobType type = JobType::Dostava;
    std::string label{};
    Vec3 target{};      ///< Where to arrive, where the camp stands, or the middle of the cat's town.
    float radius = 25;  ///< How near to `target` counts as there.
    int reward = 0;     ///< KM.
    int xp = 0;
    std::string catName{};
};

/// Who is asking for work, and of whom.
struct JobRequest {
    Vec3 from{};
    int seed = 0;  ///< The giver's own.
    int completed = 0;
    bool licensed = false;
};

/// At most two, of different types. The same request always gets the same offers.
std::vector<JobOffer> MakeJobOffers(const WorldLayout& world, const JobRequest& request);

/// The pay for taking a parcel (`Dostava`) or goods (`Vozac`) that far.
int HaulPay(JobType type, float metres);

}  // namespace mt
