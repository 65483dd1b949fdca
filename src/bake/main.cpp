/*
 * Reads the command line and runs one of three commands: build bakes what has changed, while sheet
 * and shoot gather pictures that DrawSheet writes as a single PNG. Options are bound directly to
 * the folders, request and plan in main, so a field whose option is not given keeps its default.
 */
#include "bake/Baker.h"
#include "bake/Shoot.h"

#include <CLI/CLI.hpp>

using namespace Velk::Bake;

namespace {

// Both picture commands fill this in, but shoot takes only the file and the columns from it. Zero
// columns lets Image::Sheet choose.
struct SheetRequest {
    std::string Recipe;
    std::vector<std::string> Subjects;
    std::string File = "sheet.png";
    int Columns = 0;
};

int Build(const Folders& folders)
{
    const BakeReport report = BakeAll(RegisteredRecipes(), folders);
    for (const std::string& error : report.Errors)
        fmt::print(stderr, "{}\n", error);
    // A run that changes nothing prints nothing here, even when it has errors.
    if (report.Baked + report.Removed > 0)
        fmt::print("Baked {}, kept {}, removed {}\n", report.Baked, report.UpToDate, report.Removed);
    // One error fails the command although other jobs may have been baked and recorded.
    return report.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::vector<Image> CollectPictures(const Folders& folders, const SheetRequest& request)
{
    // This word is tested before the registry, so a recipe of the same name could not be reached.
    // The subjects are then paths of files on disk, not names within a recipe.
    if (request.Recipe == "files") {
        std::vector<Image> pictures;
        pictures.reserve(request.Subjects.size());
        for (const std::string& file : request.Subjects)
            pictures.push_back(Image::Decode(ReadSource(file)));
        return pictures;
    }
    const std::span recipes = RegisteredRecipes();
    const auto entry = std::ranges::find(recipes, request.Recipe, &RecipeEntry::Name);
    if (entry == recipes.end())
        throw std::runtime_error(fmt::format("There is no recipe named \"{}\"", request.Recipe));
    // A recipe that does not override Preview returns no pictures, which DrawSheet reports as an
    // error.
    return entry->Recipe->Preview(folders, request.Subjects);
}

int DrawSheet(std::span<const Image> pictures, const SheetRequest& request)
{
    // Image::Sheet would turn an empty list into a picture of no height.
    if (pictures.empty())
        throw std::runtime_error("There is nothing to draw");
    WriteProduct(std::filesystem::absolute(request.File), Image::Sheet(pictures, request.Columns).EncodePng());
    return EXIT_SUCCESS;
}

// The options keep references to the plan, so it must live until parsing is done.
void AddShootOptions(CLI::App& command, ShootPlan& plan)
{
    command.add_option("subjects", plan.Subjects, "Resource paths of templates, models or folders")->required();
    command.add_option("--at", plan.Moments, "Seconds after a subject appears, a picture for each");
    command.add_option("--backdrop", plan.Backdrop, "A template to stand behind the subjects, or \"\"");
    command.add_option("--pixels", plan.Pixels, "The side of a picture")->check(CLI::Range(16, 4096));
    command.add_option("--span", plan.Span, "The side of a picture in metres");
    command.add_option("--focus", plan.Focus, "The point to look at");
    command.add_option("--pitch", plan.Pitch, "Degrees that the camera looks down");
    command.add_option("--yaw", plan.Yaw, "Degrees that the camera is turned");
    command.add_option("--speed", plan.Speed, "Metres a second at which the subject flies");
}

} // namespace

// An exception that nothing expects ends the program with its message, as a crash should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    // The defaults are relative to the working directory. An empty Code means that it is derived
    // from Art after parsing.
    Folders folders{.Art = "art", .Assets = "assets", .Code = {}, .Out = "build/baked"};
    SheetRequest request;
    ShootPlan plan;

    CLI::App app("Turns the sources in art/ into the models, pictures and sounds that the game loads.");
    // Exactly one command is required. Falling through allows "build --art x" as well as "--art x
    // build", and is set before the subcommands are added because they inherit it.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--art", folders.Art, "Folder of the sources");
    app.add_option("--assets", folders.Assets, "Folder of the hand-written resources");
    app.add_option("--code", folders.Code, "Folder of the baker's code; by default src/bake beside the sources");
    app.add_option("--out", folders.Out, "Folder of the results");
    const CLI::App* build = app.add_subcommand("build", "Bake whatever has changed");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet");
    sheet->add_option("recipe", request.Recipe, "A recipe's name, or \"files\" for PNG and SVG files")->required();
    sheet->add_option("subjects", request.Subjects, "What to draw");
    CLI::App* shoot = app.add_subcommand("shoot", "Draw a contact sheet of templates with the game's renderer");
    AddShootOptions(*shoot, plan);
    // Both commands can share the request because only one of them is parsed in a run.
    for (CLI::App* command : {sheet, shoot}) {
        command->add_option("--to", request.File, "The PNG file to write");
        command->add_option("--columns", request.Columns, "Pictures in a row");
    }
    // Returns from main by itself after a help request or a faulty command line.
    CLI11_PARSE(app, argc, argv);

    // Has to wait for parsing, since --art moves it: "art" gives "src/bake" and "game/art" gives
    // "game/src/bake". The path is worked out as text, without looking at the disk.
    if (folders.Code.empty())
        folders.Code = (folders.Art / "../src/bake").lexically_normal();
    try {
        if (build->parsed())
            return Build(folders);
        // With build ruled out and one command required, anything but shoot is sheet.
        return DrawSheet(shoot->parsed() ? Shoot(folders, plan) : CollectPictures(folders, request), request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
