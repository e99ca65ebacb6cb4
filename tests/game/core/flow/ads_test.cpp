/*
 * Puts a row of interstitial requests to Ads, with a provider that is always ready, so that a
 * refusal can come only from the rules in Ads itself. The requests share one clock and one count,
 * and each builds on those before it.
 */
#include "game/core/flow/ads.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/platform.h"
#include "engine/scene/clock.h"

namespace mt {
namespace {

/// Counts what it shows into a count that the test shares.
class EagerProvider : public NoAds {
public:
    explicit EagerProvider(std::shared_ptr<int> shown) : _shown(std::move(shown)) {}

    bool InterstitialReady() const override { return true; }
    void ShowInterstitial(Callback closed) override {
        ++*_shown;
        closed();
    }

private:
    std::shared_ptr<int> _shown;
};

TEST(Ads, InterstitialsNeedConsentAndKeepTheirDistance) {
    Platform::SetKind(PlatformKind::Android);
    const auto shownSoFar = std::make_shared<int>(0);
    Ads::SetProvider(std::make_unique<EagerProvider>(shownSoFar));
    // The 500 s before consent earn nothing. After it, 239 s are too few; 241 s are enough, but
    // not while needSafe is set. The count then starts again: 239 s are refused and 241 s pass.
    const struct {
        AdsConsent consent;
        double secondsLater;
        bool needSafe;
        int shown;
    } requests[] = {
        {AdsConsent::NotAsked, 0, false, 0},       {AdsConsent::NotAsked, 500, false, 0},
        {AdsConsent::Personalized, 0, false, 0},   {AdsConsent::Personalized, 239, false, 0},
        {AdsConsent::Personalized, 2, true, 0},    {AdsConsent::Personalized, 0, false, 1},
        {AdsConsent::Personalized, 239, false, 1}, {AdsConsent::NotPersonalized, 2, false, 2},
        {AdsConsent::Refused, 500, false, 2},
    };
    for (const auto& [consent, secondsLater, needSafe, shown] : requests) {
        Ads::SetConsent(consent);
        Clock::Advance(secondsLater);
        bool closed = false;
        Ads::TryInterstitial([&] { closed = true; }, needSafe);
        // The callback is due on refusal too, or a caller that waits for it would never go on.
        EXPECT_TRUE(closed);
        EXPECT_EQ(*shownSoFar, shown) << "at " << Clock::RealTime();
    }
}

}  // namespace
}  // namespace mt
