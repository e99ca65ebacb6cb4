/*
 * Gates every advert behind the stored consent, a real-time quiet period and, on request, a calm
 * moment in play. Init starts the provider and opens the quiet period; TryInterstitial and
 * ShowRewarded both call it first, so a caller need not have done so. The optional quietUntil
 * doubles as the mark that the provider has been started.
 */
#include "game/core/flow/ads.h"

#include <optional>

#include "engine/app/platform.h"
#include "engine/app/preferences.h"
#include "engine/scene/clock.h"
#include "game/activities/law/law.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

// Starts as NoAds and is used without a null check, so SetProvider must be given a real object.
std::unique_ptr<IAdProvider> provider = std::make_unique<NoAds>();
/// The real time after which the next interstitial may come. Empty until the provider is started.
std::optional<double> quietUntil;

bool InterstitialDue() {
    return Ads::Enabled() && quietUntil && Clock::PreciseRealTime() > *quietUntil && provider->InterstitialReady();
}

}  // namespace

const std::string_view AdsConfig::NetworkName = MT_AD_NETWORK;
const std::string_view AdsConfig::PrivacyUrl = MT_PRIVACY_URL;

void Ads::SetProvider(std::unique_ptr<IAdProvider> newProvider) {
    provider = std::move(newProvider);
    // Emptying this lets the next Init start the new provider, with a fresh quiet period.
    quietUntil.reset();
}

AdsConsent Ads::Consent() {
    return static_cast<AdsConsent>(Preferences::GetInt(ConsentKey));
}

void Ads::SetConsent(AdsConsent consent) {
    Preferences::SetInt(ConsentKey, static_cast<int>(consent));
    Preferences::Flush();
}

bool Ads::Enabled() {
    // NotAsked passes here, which is why Init checks NeedsConsent as well.
    return Platform::IsAndroid() && Consent() != AdsConsent::Refused;
}

bool Ads::Personalized() {
    return Consent() == AdsConsent::Personalized;
}

bool Ads::NeedsConsent() {
    return Platform::IsAndroid() && Consent() == AdsConsent::NotAsked;
}

bool Ads::RewardedReady() {
    return Enabled() && provider->RewardedReady();
}

void Ads::Init() {
    if (quietUntil || !Enabled() || NeedsConsent()) return;
    quietUntil = Clock::PreciseRealTime() + AdsConfig::StartDelay;
    provider->Init(Personalized());
}

bool Ads::SafeMoment() {
    const PlayerController* player = GameController::Player();
    const bool inTrouble = Law::Stars() > 0 || Law::Drunk > 0;
    return Enabled() && !inTrouble && player && !player->driving && !Enemy::AnyFighting();
}

void Ads::TryInterstitial(Callback closed, bool needSafe) {
    Init();
    if (InterstitialDue() && (!needSafe || SafeMoment())) {
        // Counted from the start of the advert: one shown at second 300 blocks the next until
        // after second 540.
        quietUntil = Clock::PreciseRealTime() + AdsConfig::MinSecondsBetween;
        provider->ShowInterstitial(std::move(closed));
    } else if (closed) {
        closed();
    }
}

void Ads::ShowRewarded(Callback reward) {
    Init();
    if (RewardedReady()) {
        provider->ShowRewarded(std::move(reward), {});
    } else {
        GameState::Say("Reklama trenutno nije dostupna. Pokušaj kasnije.");
    }
}

}  // namespace mt
