#pragma once

/// The kinds of vehicle. They are plain numbers because flags and vehicle identities are made from them.
namespace mt::VehicleType {

inline constexpr int Any = -1;  ///< Lets the assembly draw one of the first four.
inline constexpr int Sedan = 0;
inline constexpr int Hatchback = 1;
inline constexpr int Jeep = 2;
inline constexpr int Van = 3;
inline constexpr int Bus = 4;
inline constexpr int Police = 5;

}  // namespace mt::VehicleType
