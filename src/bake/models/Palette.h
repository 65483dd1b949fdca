#pragma once

#include "bake/mesh/Mesh.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// The named colours of a model.
class Palette {
public:
    // Takes a statement's `name=colour` attributes. A colour followed by "/0" to "/2" follows that colour of a skin.
    void Define(const Statement& statement);
    // Reads "#rrggbb", "#rrggbbaa" or a name; a following "*0.8" darkens it and "*1.2" mixes in white.
    Paint Read(std::string_view text, const Statement& statement) const;

private:
    std::map<std::string, Paint, std::less<>> _paints;
};

} // namespace Velk::Bake
