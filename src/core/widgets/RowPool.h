#pragma once

#include "core/widgets/FontManager.h"
#include "engine/scene/Template.h"

namespace Velk::Mobile {

// The rows of a list. A hidden row is used again before a new one is built, and all go when their parent does.
template <class Row>
class RowPool {
public:
    explicit RowPool(std::string templatePath) : _templatePath(std::move(templatePath)) {}

    // The first hidden row, or a new last child of the parent. Either way it is shown.
    Row& Take(Node& parent)
    {
        const auto hidden = std::ranges::find_if(_rows, [](const Row* row) { return !row->GetNode().IsActive(); });
        Row& row = hidden != _rows.end() ? **hidden : Build(parent);
        row.GetNode().SetActive(true);
        return row;
    }

    void HideAll() const
    {
        for (const Row* row : _rows)
            row->GetNode().SetActive(false);
    }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    Row& Build(Node& parent)
    {
        Row& row = Instantiate(_templatePath, {.Parent = &parent}).template Get<Row>();
        ComponentExtention::UpdateFont(row);
        return *_rows.emplace_back(&row);
    }

    std::string _templatePath;
    std::vector<Row*> _rows;
};

} // namespace Velk::Mobile
