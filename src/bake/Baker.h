#pragma once

#include "bake/Recipe.h"

namespace Velk::Bake {

struct BakeReport {
    int Baked = 0;
    int UpToDate = 0;
    int Removed = 0;
    std::vector<std::string> Errors;
};

// Brings the output folder up to date: runs the jobs whose fingerprint changed, in parallel, and removes the files
// that no job makes any more. A failed job keeps its earlier files and is tried again on the next run.
BakeReport BakeAll(std::span<const RecipeEntry> recipes, const Folders& folders);

} // namespace Velk::Bake
