#pragma once

#include "engine/render/particle_system.h"

/// The particle effects of the game's world, in metres.
namespace gb::ParticleEffects {

/// Crumbs that burst from a fragment as it breaks free; tint them with the object's colour.
ParticleSettings FragmentChips();
/// The finer crumbs that a tooth scrapes off; tint them likewise.
ParticleSettings BiteChips();
/// The sparks of a tooth that bites.
ParticleSettings BiteSparks();
/// A soft cloud that rises from the rolls; tint it with the object's colour.
ParticleSettings Dust();
/// Golden motes that float up from the machine during the gold bonus.
ParticleSettings BonusSparks();
/// A twinkle around an object that has just appeared.
ParticleSettings SpawnGlow();
/// Coins that leap from the mouth when an object is paid for.
ParticleSettings CoinBurst();

}  // namespace gb::ParticleEffects
