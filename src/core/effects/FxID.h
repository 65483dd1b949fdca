#pragma once

#include "base/Enum.h"

namespace Velk::Mobile {

// Each name is also a template under Prefabs/FX. The values travel between devices.
VELK_ENUM(eFxID, FX_Spawn, FX_Ariel_Bow_Flash, FX_Ariel_Bow_Flash_Cri, FX_Ariel_Bow_Hit, FX_Ariel_Bow_Hit_Cri,
          FX_Ridav_Rifle_Flash, FX_Ridav_Rifle_Flash_Cri, FX_Ridav_Rifle_Hit, FX_Ridav_Rifle_Hit_Cri,
          FX_Hanjo_Shuriken_Flash, FX_Hanjo_Shuriken_Flash_Cri, FX_Hanjo_Shuriken_Hit, FX_Hanjo_Shuriken_Hit_Cri,
          FX_Rurur_Spear_Flash, FX_Rurur_Spear_Flash_Cri, FX_Rurur_Spear_Hit, FX_Rurur_Spear_Hit_Cri,
          FX_Freya_Staff_Flash, FX_Freya_Staff_Flash_Cri, FX_Freya_Staff_Hit, FX_Freya_Staff_Hit_Cri,
          FX_Freya_Meteor_Flash, FX_Opt_AttackUp, FX_Opt_AttackSpdUp, FX_Opt_CriUp, FX_Opt_SpeedUp, FX_AttackUp,
          FX_AttackSpdUp, FX_MoveSpdUp, FX_Flash, FX_FlashDelay, FX_RururDummy, FX_ArielDummy, FX_HanjoDummy,
          FX_RidavDummy, FX_Hide, FX_HealBoard, FX_Die, FX_Run, FX_InteractionDiaBox, FX_InteractionGoldBox,
          FX_InteractionHighclassEquipBox, FX_InteractionNormalEquipBox, FX_InteractionCraftingBoxBox,
          FX_InteractionHighclassArmorBox, FX_InteractionHighclassWeaponBox, FX_IncreaseHP, FX_Footstep_Red,
          FX_Indicator, FX_GraveStone, FX_Barrier, FX_RururRage, FX_CrossThrow, FX_RidavChargingShot, FX_ArielMultiShot,
          FX_Default_Hit, FX_FreyaDummy, Max);

} // namespace Velk::Mobile
