#pragma once

#include "game/activities/jobs/jobs.h"

namespace mt {

/// Lets the job's cat loose somewhere in its town, once the player is near and the town can be walked.
void ReleaseLostCat(Jobs::Job& job, Vec3 playerPosition);

}  // namespace mt
