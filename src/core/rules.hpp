#pragma once

namespace core {

// Numbers of the game's rules that more than one file needs.

inline constexpr int kFramePeriodMs = 14;
inline constexpr int kFullEnergy = 300;
inline constexpr int kMoveCount = 2;  // what the frame step passes to every actor's Step
// With the move count of 2, an animated actor shows its next frame every 10 frames.
inline constexpr double kAnimationSpeed = 0.05;

inline constexpr int kFreezeFrames = 100;
// Kept on purpose: after a freeze the ghost runs at this speed whatever the difficulty,
// until the next game starts; the game has always grown harder after the first freeze.
inline constexpr long double kGhostSpeedAfterFreeze = 4.1L;
// The gnarl's speed at the start of a game and after a freeze; its next step replaces it
// with the difficulty's speed.
inline constexpr long double kGnarlRestSpeed = 3.0L;
inline constexpr long double kGnarl2Speed = 1.4L;

inline constexpr int kRecoveryPresses = 5;

// Food and freeze pickups land at least this far from the field's left and top edges.
inline constexpr int kPlacementMargin = 10;

inline constexpr double kFreezeParkedAt = -30;
inline constexpr double kCulpritParkedAt = -100;

inline constexpr int kFirstPlacementMs = 1000;
inline constexpr int kPlacementMs = 10000;
inline constexpr int kPlacementJitterMs = 5;

}  // namespace core
