#pragma once

#include "data/tables/BaseTableAsset.h"

// Each hero's base stats, which no level changes.
struct CharacterStatusSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(CharacterID, Hp, Atk, Def, AtkSpd, AtkRange, SightRange, MoveSpd, CriticalPercent);

    struct Data {
        int CharacterID = 0;
        int Hp = 0;
        int Atk = 0;
        int Def = 0;
        float AtkSpd = 0;
        float AtkRange = 0;
        float SightRange = 0;
        float MoveSpd = 0;
        float CriticalPercent = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// What one stat point adds to each stat.
struct CharacterStatusPointSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(StatusID, AddValue);

    struct Data {
        int StatusID = 0;
        float AddValue = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Level to the experience total at which it is complete.
struct CharacterExpSO final : IntIntTable {
    VELK_TABLE_COLUMNS(Level, TotalExp);
};

// The number of a stat reset, from 1, to its price in diamonds.
struct CharacterStatusInitSO final : IntIntTable {
    VELK_TABLE_COLUMNS(Reset, Diamonds);

    // The last price holds for every later reset.
    int GetPrice(int resetNumber) const;
};

// What a new hero wears.
struct CharacterInitEquipItemSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(CharacterID, WeaponCode, HelmetCode, BodyCode, ShoesCode, GlovesCode);

    struct Data {
        int CharacterID = 0;
        int WeaponCode = 0;
        int HelmetCode = 0;
        int BodyCode = 0;
        int ShoesCode = 0;
        int GlovesCode = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// The colours that a skin gives to the four parts of a hero's model.
struct CharacterSkinSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(SkinCode, Hero, Name, Note, Head, Body, Hand, Foot);

    struct Data {
        int SkinCode = 0;
        std::vector<std::string> Head;
        std::vector<std::string> Body;
        std::vector<std::string> Hand;
        std::vector<std::string> Foot;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> DataList;
};

// Each skill's class, texts and icon.
struct SkillCodeSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(SkillCode, Button, Hero, Note, ClassName, NameKeyCode, InfoKeyCode, IconName);

    struct Data {
        int SkillCode = 0;
        std::string ClassName;
        std::string NameKeyCode;
        std::string InfoKeyCode;
        std::string IconName;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// One row per skill that a hero may choose. A new hero starts with the two that are marked, one of each button.
struct CharacterSkillSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(CharacterID, SkillCode, Starter);

    struct Data {
        int CharacterID = 0;
        int SkillCode = 0;
        bool IsStarter = false;
    };

    void Generate(TableLines lines) override;
    std::vector<int> GetSkillCodeList(int characterID) const;
    // The starting skill of the button that the code's thousands digit names: 1 double tap, 2 swipe. Fatal when the
    // table marks none.
    int GetStarterSkillCode(int characterID, int buttonDigit) const;

    std::vector<Data> Datas;
};
