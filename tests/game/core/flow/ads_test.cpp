#include "game/core/flow/ads.h"

#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/scene/clock.h"

namespace mt {
namespace {

class EagerProvider : public NoAds {
public:
    static inline int Shown = 0;

    bool InterstitialReady() const override { return true; }
    void ShowInterstitial(Callback closed) override {
        ++Shown;
        closed();
    }
};

TEST(Ads, InterstitialsNeedConsentAndKeepTheirDistance) {
    Platform::SetKind(PlatformKind::Android);
    Ads::SetProvider(std::make_unique<EagerProvider>());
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
        EXPECT_TRUE(closed);
        EXPECT_EQ(EagerProvider::Shown, shown) << "at " << Clock::RealTime();
    }
}

}  // namespace
}  // namespace mt
