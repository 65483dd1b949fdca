#include "bake/Recipe.h"
#include "bake/sound/Recording.h"

#include <algorithm>

namespace Velk::Bake {

namespace {

std::vector<Path> SoundFiles(const Folders& folders) { return FindSources(folders.Art / "sounds", ".sound"); }

// The file, after the instruments that it may use.
std::vector<Path> SourcesOf(const Path& file) { return {file.parent_path() / "instruments.kit", file}; }

Products BakeSounds(const Path& file)
{
    Products products;
    for (const Score& score : ReadScores(ParseFiles(SourcesOf(file))))
        products[fmt::format("Sound/{}.wav", score.Name)] = Recording::Perform(score).EncodeWav();
    return products;
}

// Bakes every `sound` of the files in art/sounds.
class SoundRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const Path& file : SoundFiles(folders))
            jobs.push_back(
                {.Name = file.filename(), .Inputs = SourcesOf(file), .Run = [=] { return BakeSounds(file); }});
        return jobs;
    }

    // A subject is the name of a sound, or of a file for all of its sounds.
    std::vector<Image> Preview(const Folders& folders, std::span<const std::string> subjects) const override
    {
        const auto isChosen = [subjects](const std::string& name) { return std::ranges::count(subjects, name) > 0; };
        std::vector<Image> pictures;
        for (const Path& file : SoundFiles(folders)) {
            for (const Score& score : ReadScores(ParseFiles(SourcesOf(file)))) {
                if (isChosen(score.Name) || isChosen(file.stem()))
                    pictures.push_back(Recording::Perform(score).Draw(score.LoopSeconds > 10 ? 900 : 200));
            }
        }
        return pictures;
    }
};

} // namespace

VELK_RECIPE(SoundRecipe, "sounds", "sound", "script");

} // namespace Velk::Bake
