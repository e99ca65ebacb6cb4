#pragma once

#include <string>

#include "engine/base/concurrent_queue.h"
#include "engine/scene/component.h"

namespace mt {

/// A phone has no console, so for the first seconds of a game this shows what a bug report needs: the graphics device,
/// whether anything is in view, the frame rate and the last error.
class MobileDiag final : public Component {
public:
    /// Adds nothing on a desktop.
    static void Create(Node& host);

private:
    void OnEnable() override;
    void OnDisable() override { _listening = nullptr; }
    void Update() override;

    ConcurrentQueue<std::string> _errors;  ///< Any thread may log.
    Subscription _listening;
    std::string _lastError;
    float _age = 0;
    int _visibleMeshes = 0;
};

}  // namespace mt
