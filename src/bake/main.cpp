#include "bake/Baker.h"

#include <CLI/CLI.hpp>

using namespace Velk::Bake;

namespace {

struct SheetRequest {
    std::string recipe;
    std::vector<std::string> subjects;
    std::string file = "sheet.png";
    int columns = 0;
};

int Build(const Folders& folders)
{
    const BakeReport report = BakeAll(RegisteredRecipes(), folders);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (report.baked + report.removed > 0)
        fmt::print("Baked {}, kept {}, removed {}\n", report.baked, report.upToDate, report.removed);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::vector<Image> CollectPictures(const Folders& folders, const SheetRequest& request)
{
    if (request.recipe == "files") {
        std::vector<Image> pictures;
        for (const std::string& file : request.subjects)
            pictures.push_back(Image::Decode(ReadSource(file)));
        return pictures;
    }
    const std::span recipes = RegisteredRecipes();
    const auto entry = std::ranges::find(recipes, request.recipe, &RecipeEntry::name);
    if (entry == recipes.end())
        throw std::runtime_error(fmt::format("There is no recipe named \"{}\"", request.recipe));
    return entry->recipe->Preview(folders, request.subjects);
}

int DrawSheet(const Folders& folders, const SheetRequest& request)
{
    const std::vector<Image> pictures = CollectPictures(folders, request);
    if (pictures.empty())
        throw std::runtime_error("There is nothing to draw");
    WriteProduct(std::filesystem::absolute(request.file), Image::Sheet(pictures, request.columns).EncodePng());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    Folders folders{.art = "art", .assets = "assets", .code = {}, .out = "build/baked"};
    SheetRequest request;

    CLI::App app("Turns the sources in art/ into the models, pictures and sounds that the game loads.");
    app.require_subcommand(1)->fallthrough();
    app.add_option("--art", folders.art, "Folder of the sources");
    app.add_option("--assets", folders.assets, "Folder of the hand-written resources");
    app.add_option("--code", folders.code, "Folder of the baker's code; by default src/bake beside the sources");
    app.add_option("--out", folders.out, "Folder of the results");
    const CLI::App* build = app.add_subcommand("build", "Bake whatever has changed");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet");
    sheet->add_option("recipe", request.recipe, "A recipe's name, or \"files\" for PNG and SVG files")->required();
    sheet->add_option("subjects", request.subjects, "What to draw");
    sheet->add_option("--to", request.file, "The PNG file to write");
    sheet->add_option("--columns", request.columns, "Pictures in a row");
    CLI11_PARSE(app, argc, argv);

    if (folders.code.empty())
        folders.code = (folders.art / "../src/bake").lexically_normal();
    try {
        return build->parsed() ? Build(folders) : DrawSheet(folders, request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
