/*
 * Turns the statements of a kit script into ground bands, covers and scatters of sculpted pieces.
 * One pass goes through them in script order, with a palette and a sculptor that live for the
 * whole pass, so a palette statement can affect only what comes after it. Covers and scatters read
 * their children as bands and pieces, and each result is stored in the kit as soon as it is read.
 */
#include "bake/maps/Kit.h"

#include "bake/models/Sculptor.h"

#include <fmt/format.h>

namespace Velk::Bake {

namespace {

constexpr float Tolerance = 0.08f;

Kit::Band ReadBand(const Statement& band, const Palette& palette)
{
    // Without a mottle the band's own colour stands in, so no patches show.
    return {.From = band.Number("from", 0),
            .Height = band.Number("height", 0),
            .Color = palette.Read(band.Value(0), band).Color,
            .Mottle = palette.Read(band.Text("mottle").value_or(band.Value(0)), band).Color,
            .Checker = band.Number("checker", 0),
            .Grain = band.Number("grain", 0)};
}

Kit::Cover ReadCover(const Statement& statement, const Palette& palette)
{
    Kit::Cover cover{statement.Value(0), statement.Number("rough", 0), {}};
    for (const Statement& band : statement.Children)
        cover.Bands.push_back(ReadBand(band, palette));
    if (cover.Bands.empty())
        statement.Fail("a cover needs a band");
    return cover;
}

Kit::Piece ReadPiece(const Statement& statement, const Palette& palette, Sculptor& sculptor)
{
    Kit::Piece piece{.Shape = sculptor.Sculpt(statement.Children),
                     .Chance = statement.Number("chance", 1),
                     .Spacing = statement.Number("spacing", 0),
                     .Glow = palette.Read(statement.Text("glow").value_or("#000000"), statement).Color,
                     .GlowReach = statement.Number("reach", 0)};
    // Height starts at 0 and rises to the highest vertex, so a shape wholly below the ground keeps
    // 0. The scenery compares it with the height of a wall, before any random size is applied.
    for (auto& [key, mesh] : piece.Shape) {
        mesh.Weld();
        for (const Vertex& vertex : mesh.Vertices)
            piece.Height = std::max(piece.Height, vertex.Position.y);
    }
    return piece;
}

Kit::Scatter ReadScatter(const Statement& statement, const Palette& palette, Sculptor& sculptor)
{
    Kit::Scatter scatter{.Symbols = statement.Value(0),
                         .Jitter = statement.Number("jitter", 0),
                         .TurnStep = statement.Number("turns", 0),
                         .SizeSpread = statement.Number("spread", 0),
                         .Grain = statement.Number("grain", 0)};
    for (const Statement& piece : statement.Children)
        scatter.Pieces.push_back(ReadPiece(piece, palette, sculptor));
    return scatter;
}

} // namespace

Kit::Kit(const Script& script)
{
    Palette palette;
    Sculptor sculptor(Tolerance);
    for (const Statement& statement : ExpandParts(script)) {
        if (statement.Word == "palette") {
            palette.Define(statement);
            sculptor.Sculpt(statement);
        } else if (statement.Word == "shade") {
            // A later shade or ground replaces an earlier one, while covers and scatters pile up
            // in script order.
            Shade = palette.Read(statement.Value(0), statement).Color;
        } else if (statement.Word == "ground") {
            Ground = ReadBand(statement, palette);
        } else if (statement.Word == "cover") {
            Covers.push_back(ReadCover(statement, palette));
        } else if (statement.Word == "scatter") {
            Scatters.push_back(ReadScatter(statement, palette, sculptor));
        } else {
            statement.Fail(fmt::format("a kit has no \"{}\"", statement.Word));
        }
    }
}

} // namespace Velk::Bake
