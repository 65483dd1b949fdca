#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "data/rewards/ShopDataModel.h"
#include "engine/ui/Sprite.h"

// What the store's screens and its controller know about a product from its key alone.
namespace Products {

inline constexpr std::string_view FreeText = "FREE";

// Nothing for a product of another kind.
std::optional<eCharacterID> HeroOf(eProductKey key);
// A hero is had once: buying one again would only charge for a copy.
bool IsOwnedHero(eProductKey key);

// Null where there is none.
SpritePtr Picture(const ProductData& product);
SpritePtr PriceIcon(ePurchaseID priceKind);

SpritePtr LabelBackground(bool isFree);

// "04 : 59"
std::string MinutesAndSeconds(double seconds);

} // namespace Products
