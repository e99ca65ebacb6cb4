#pragma once

#include <memory>
#include <string_view>

#include "game/core/flow/ad_provider.h"

namespace mt {

/// Stored by number.
enum class AdsConsent { NotAsked, Personalized, NotPersonalized, Refused };

struct AdsConfig {
    /// Real seconds without an interstitial: after the provider starts, and after each one.
    static constexpr double StartDelay = 240;
    static constexpr double MinSecondsBetween = 240;

    // Build settings: MT_AD_NETWORK and MT_PRIVACY_URL.
    static const std::string_view NetworkName;
    static const std::string_view PrivacyUrl;
};

/// Decides when an advert may be shown, and leaves the showing to a provider. Adverts exist on Android only.
class Ads {
public:
    using Callback = IAdProvider::Callback;

    static constexpr std::string_view ConsentKey = "mt_ads_consent";

    /// Replaces `NoAds`, or the provider before. The next `Init` starts it.
    static void SetProvider(std::unique_ptr<IAdProvider> provider);

    static AdsConsent Consent();
    /// Stored at once.
    static void SetConsent(AdsConsent consent);
    static bool Enabled();
    static bool Personalized();
    static bool NeedsConsent();
    static bool RewardedReady();

    /// Starts the provider, once the player has agreed. Harmless to repeat.
    static void Init();
    /// Whether the player is at peace: on foot, sober, and neither wanted nor in a fight.
    static bool SafeMoment();
    /// Calls `closed` after the advert, or at once when none is due.
    static void TryInterstitial(Callback closed = {}, bool needSafe = true);
    /// Tells the player when there is no advert to watch.
    static void ShowRewarded(Callback reward);
};

}  // namespace mt
