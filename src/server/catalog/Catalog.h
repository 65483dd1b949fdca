#pragma once

#include "protocol/backend/Catalog.h"

#include <filesystem>
#include <map>

namespace Velk::Server {

inline constexpr const char* RewardChartName = "RewardCodeTable";

struct Reward {
    int Code;
    int Count;
};

struct DrawTable {
    std::string Name;
    std::vector<Protocol::Columns> Rows;
    // For each row, its weight plus those of the rows before it.
    std::vector<int> RunningWeights;

    int TotalWeight() const { return RunningWeights.back(); }
    // The roll runs from 0 up to, but not including, the total weight.
    const Protocol::Columns& RowFor(int roll) const;
};

struct RankBand {
    int First;
    int Last;
    Reward Prize;
};

// A weekly ranking over one column of one of the players' tables.
struct RankTable {
    // What the store knows it by.
    int Board;
    std::string Title;
    std::string Uuid;
    std::string Table;
    std::string ScoreColumn;
    std::string ExtraColumn;
    std::string MailText;
    std::vector<RankBand> Bands;
};

// The designers' data that the server hands out or acts on, read once from CSV.
struct Catalog {
    std::vector<Protocol::Chart> Charts;
    std::map<int, std::string> ReferenceCodes;
    std::vector<DrawTable> DrawTables;
    std::vector<RankTable> RankTables;

    // Broken data is fatal, with its file, line and reason.
    static Catalog Load(const std::filesystem::path& folder);
};

} // namespace Velk::Server
