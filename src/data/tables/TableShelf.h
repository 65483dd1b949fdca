#pragma once

#include <memory>
#include <string_view>

class BaseTableAsset;

namespace Velk::Mobile {

// The design tables that this run has read, each once, by class name. Reach them through Util::GetTableAsset.
class TableShelf {
public:
    using Factory = std::unique_ptr<BaseTableAsset> (*)();

    // Reads "TableAssets/<name>" on first use. A missing or malformed file is fatal.
    static const BaseTableAsset& Get(std::string_view name, Factory create);

    // Shelves a table from the text of a file; its name must not be taken.
    static const BaseTableAsset& Add(std::string_view name, std::unique_ptr<BaseTableAsset> table,
                                     const std::string& file, std::string_view text);
};

} // namespace Velk::Mobile
