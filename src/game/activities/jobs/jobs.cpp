/*
 * Carries one paid task from acceptance to payment. Accept copies the chosen offer into the shared
 * Active slot, and Tick passes control to the handler for its type; the exam goes to Autoskola and
 * the cat to ReleaseLostCat. A job ends through Complete, which pays, or through End alone, which
 * only cleans up. End reads Active without a check, so it may only be called while there is a job.
 */
#include "game/activities/jobs/jobs.h"

#include "engine/scene/node.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/bandit_camp.h"
#include "game/activities/jobs/lost_cat.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/interface/map/map_data.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr std::string_view Parcel = "paket";
constexpr float ViewpointHeightTolerance = 15;
constexpr int FramesBetweenReminders = 300;

// Copies the offer before End empties Active, because the message and the reward are still read
// from it afterwards.
void Complete() {
    const JobOffer job = *Jobs::Active;
    Jobs::End();
    ++Jobs::Completed;
    GameState::Say("POSAO ZAVRŠEN: " + job.label);
    GameState::AddMoney(job.reward, "plata za posao");
    GameState::AddXp(job.xp, "posao");
    Audio::Play("klik", 0.8f, 1.3f);
}

void HandOverParcel() {
    if (GameState::RemoveItem(Parcel)) return Complete();
    GameState::Say("Izgubio si paket! Posao je propao.");
    Jobs::End();
}

void HandOverGoods(const PlayerController& player) {
    if (player.driving) return Complete();
    // Speaks on frames divisible by 300 only: on frame 600, then not before 900.
    if (Clock::Frame() % FramesBetweenReminders == 0) {
        GameState::Say("Robu moraš dovesti autom — uzmi bilo koje auto (E).");
    }
}

void TakeInTheView(const Jobs::Job& job, Vec3 position) {
    // Tick measures arrival on the flat, so height is judged here. With the target at 100, a
    // player at 86 is high enough and one at 85 is not.
    if (std::abs(position.y - job.target.y) >= ViewpointHeightTolerance) return;
    GameState::Say("Kakav pogled! Vidi se pola svijeta.");
    Complete();
}

void WatchCamp(Jobs::Job& job, Vec3 position) {
    // An empty root means that the camp is not pitched yet, so the attempt is repeated each tick
    // until CanBePitched agrees.
    if (!job.root) {
        if (BanditCamp::CanBePitched(job.target, position)) job.root = BanditCamp::Create(job.target).Owner();
    } else if (job.root->Get<BanditCamp>()->IsCleared()) {
        Complete();
    }
}

}  // namespace

Vec3 Jobs::Target() {
    if (!Active) return {};
    return Active->cat ? Active->cat->Position() : Active->target;
}

std::vector<JobOffer> Jobs::Offers(Vec3 from, int seed) {
    if (!OpenWorld::I) return {};
    return MakeJobOffers(OpenWorld::I->Layout(),
                         {.from = from, .seed = seed, .completed = Completed, .licensed = Autoskola::Licensed()});
}

bool Jobs::Accept(const JobOffer& offer) {
    if (Active) return false;
    if (offer.type == JobType::Vozac && !Autoskola::Licensed()) {
        GameState::Say("Za prevoz robe autom treba vozačka dozvola (autoškola u gradu).");
        return false;
    }
    // Comes after the other refusals, so that a job turned down for them leaves no parcel in the
    // bag.
    if (offer.type == JobType::Dostava && !GameState::AddItem(Parcel)) return false;
    Active = std::make_shared<Job>(Job{offer});
    MapData::HasWaypoint = false;
    GameState::Say("Novi posao: " + offer.label);
    GameState::RaiseQuests();
    return true;
}

void Jobs::Cancel() {
    if (!Active) return;
    if (IsActive(JobType::Dostava)) GameState::RemoveItem(Parcel, GameState::Count(Parcel));
    GameState::Say("Posao otkazan.");
    End();
}

void Jobs::End() {
    // Must precede Reset, which drops the pointer through which the root is reached.
    DestroyAndClear(Active->root);
    Reset();
    GameState::RaiseQuests();
}

void Jobs::Reset() {
    Active.reset();
    Autoskola::Reset();
}

void Jobs::Tick(PlayerController& player) {
    // This copy keeps the reference held by a handler valid when Complete resets Active in the
    // middle of the call.
    const std::shared_ptr<Job> job = Active;
    if (!job) return;
    const Vec3 position = player.Position();
    const bool arrived = FlatDistance(position, job->target) < job->radius;
    switch (job->type) {
        case JobType::Ispit: return Autoskola::Tick(player);
        case JobType::Macka: return ReleaseLostCat(*job, position);
        case JobType::Razbojnici: return WatchCamp(*job, position);
        case JobType::Dostava:
            if (arrived) HandOverParcel();
            return;
        case JobType::Vozac:
            if (arrived) HandOverGoods(player);
            return;
        case JobType::Vidikovac:
            if (arrived) TakeInTheView(*job, position);
            return;
    }
}

void Jobs::OnPet(const Node& animal) {
    if (Active && Active->cat == &animal) Complete();
}

}  // namespace mt
