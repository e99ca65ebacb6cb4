#pragma once

#include "engine/base/registry.h"

namespace mt {

/// Makes a component that stands in `Self::All` while it is active, which is how the renderer finds it.
template <class Self, class Base>
class Listed : public Base {
public:
    using Base::Base;

    static inline Registry<Self> All;

protected:
    void OnEnable() override { All.Add(static_cast<Self&>(*this)); }
    void OnDisable() override { All.Remove(static_cast<Self&>(*this)); }
};

}  // namespace mt
