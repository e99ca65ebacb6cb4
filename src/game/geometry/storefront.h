#pragma once

namespace mt {

class Builder;
class SeededRandom;
struct FacadeSide;

/// Turns one side's ground floor into a shop: display windows, an awning and a named sign, which may be lit.
void BuildStorefront(Builder& builder, const FacadeSide& side, SeededRandom& random);

}  // namespace mt
