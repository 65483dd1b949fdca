#pragma once

#include "protocol/backend/Rows.h"

namespace Velk::Protocol {

struct RankTableInfo {
    std::string Title;
    std::string Uuid;

    static constexpr auto Fields()
    {
        return std::tuple{Field{"title", &RankTableInfo::Title}, Field{"uuid", &RankTableInfo::Uuid}};
    }
};

struct ListRankTables {
    static constexpr CallInfo Call{"ranks.tables", eAccess::Read};

    struct Reply {
        std::vector<RankTableInfo> Rows;

        static constexpr auto Fields() { return std::tuple{Field{"rows", &Reply::Rows}}; }
    };

    static constexpr auto Fields() { return std::tuple{}; }
};

// Writes the columns into the player's row, then enters that row's score and extra data in the rank table.
struct UpdateScore {
    static constexpr CallInfo Call{"ranks.update", eAccess::Write};
    using Reply = Done;

    std::string Uuid;
    std::string Table;
    std::string InDate;
    Columns Values = Json::object();

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"uuid", &UpdateScore::Uuid, Sized<1, 64>},
            Field{"table", &UpdateScore::Table, IsName},
            Field{"inDate", &UpdateScore::InDate, Sized<1, 32>},
            Field{"values", &UpdateScore::Values, IsColumns},
        };
    }
};

// A rank row holds the integers "rank" and "score" and, when the player wrote it, the table's extra-data column. A
// player who is not ranked this week gets no row.
struct GetMyRank {
    static constexpr CallInfo Call{"ranks.mine", eAccess::Read};
    using Reply = RowList;

    std::string Uuid;

    static constexpr auto Fields() { return std::tuple{Field{"uuid", &GetMyRank::Uuid, Sized<1, 64>}}; }
};

// Highest score first; of equal scores, the one reached first.
struct GetRankPage {
    static constexpr CallInfo Call{"ranks.page", eAccess::Read};
    using Reply = RowList;

    std::string Uuid;
    int Offset = 0;
    int Limit = 100;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"uuid", &GetRankPage::Uuid, Sized<1, 64>},
            Field{"offset", &GetRankPage::Offset, Between<0, 100'000'000>},
            Field{"limit", &GetRankPage::Limit, Between<1, 100>},
        };
    }
};

} // namespace Velk::Protocol
