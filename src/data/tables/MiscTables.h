#pragma once

#include "data/tables/BaseTableAsset.h"

// Every text of the game by its key, in both languages.
struct LocalizingSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Key, Korean, English);

    void Generate(TableLines lines) override;

    StringStringSD KrDatas;
    StringStringSD EnDatas;
};

// Words that no nickname may contain.
struct NickNameFilterSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Index, Word);

    void Generate(TableLines lines) override;

    std::vector<std::string> Datas;
};

// The names that bots play under.
struct AINameSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Name);

    void Generate(TableLines lines) override;

    std::vector<std::string> Datas;
};

// How each sound is played.
struct SoundSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(ID, Name, Volume, Loop, Type, MinDistance, MaxDistance);

    struct Data {
        int ID = 0;
        std::string Name;
        float Volume = 1;
        bool Loop = false;
        std::string Type;
        float MinDistance = 0;
        float MaxDistance = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// The enemies and the reward of each survival wave.
struct SurvivalInfoSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Wave, ArrAICount, Atk, Hp, AddGold, AddAbrasive, AddDia);

    struct Data {
        int Wave = 0;
        std::vector<int> ArrAICount;
        int Atk = 0;
        int Hp = 0;
        int AddGold = 0;
        int AddAbrasive = 0;
        int AddDia = 0;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};
