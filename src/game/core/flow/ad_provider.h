#pragma once

#include <functional>

namespace mt {

/// An advert network. Its callbacks may be empty, and it calls them on the main thread.
class IAdProvider {
public:
    using Callback = std::function<void()>;

    virtual ~IAdProvider() = default;

    virtual bool InterstitialReady() const = 0;
    virtual bool RewardedReady() const = 0;
    virtual void Init(bool personalized) = 0;
    /// Must call `closed` when the advert is over.
    virtual void ShowInterstitial(Callback closed) = 0;
    /// Calls `reward` if it was earned, and `closed` in any case.
    virtual void ShowRewarded(Callback reward, Callback closed) = 0;
};

/// The provider of a build without an advert network: it never has anything to show.
class NoAds : public IAdProvider {
public:
    bool InterstitialReady() const override { return false; }
    bool RewardedReady() const override { return false; }
    void Init(bool) override {}
    void ShowInterstitial(Callback closed) override {
        if (closed) closed();
    }
    void ShowRewarded(Callback, Callback closed) override { ShowInterstitial(std::move(closed)); }
};

}  // namespace mt
