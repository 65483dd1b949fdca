/*
 * Describes the calls that read design tables and draw from probability tables. Each call is a
 * struct with its name and access, its arguments and a Reply, and the Fields lists supply the JSON
 * keys and rules used to encode and check them.
 */
#pragma once

#include "protocol/backend/Rows.h"

namespace Velk::Protocol {

// A design table kept on the server. Every value is a text.
struct Chart {
    std::string Name;
    std::vector<Columns> Rows;

    static constexpr auto Fields()
    {
        return std::tuple{Field{"name", &Chart::Name, IsName}, Field{"rows", &Chart::Rows}};
    }
};

struct GetCharts {
    static constexpr CallInfo Call{"charts.all", eAccess::Read};

    struct Reply {
        std::vector<Chart> Charts;

        static constexpr auto Fields() { return std::tuple{Field{"charts", &Reply::Charts}}; }
    };

    // Having no arguments, it encodes as an empty object, and reading it back asks only for an
    // object.
    static constexpr auto Fields() { return std::tuple{}; }
};

struct DrawTableInfo {
    std::string ProbabilityName;
    std::string SelectedProbabilityFileId;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"probabilityName", &DrawTableInfo::ProbabilityName},
            Field{"selectedProbabilityFileId", &DrawTableInfo::SelectedProbabilityFileId},
        };
    }
};

struct ListDrawTables {
    static constexpr CallInfo Call{"draws.tables", eAccess::Read};

    struct Reply {
        std::vector<DrawTableInfo> Rows;

        static constexpr auto Fields() { return std::tuple{Field{"rows", &Reply::Rows}}; }
    };

    static constexpr auto Fields() { return std::tuple{}; }
};

struct Draw {
    // Read access means a signed-in player is needed but no write id.
    static constexpr CallInfo Call{"draws.draw", eAccess::Read};

    struct Reply {
        // The drawn row; "itemcode" holds the item code as text.
        Columns Elements;

        // IsColumns also accepts null, so code that reads Elements has to allow for it.
        static constexpr auto Fields() { return std::tuple{Field{"elements", &Reply::Elements, IsColumns}}; }
    };

    std::string FileId;

    static constexpr auto Fields() { return std::tuple{Field{"fileId", &Draw::FileId, Sized<1, 64>}}; }
};

} // namespace Velk::Protocol
