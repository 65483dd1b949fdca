/*
 * Checks that baking redoes only the work whose sources, products or recipe code changed, and that
 * it removes stale products and reports faults. Each test starts from a temporary folder with two
 * files already baked, edits it, and bakes again to compare the counts and products.
 */
#include "bake/Baker.h"

#include <gtest/gtest.h>

namespace Velk::Bake {
namespace {

namespace fs = std::filesystem;

// Copies each .txt source to a .out file, and refuses the text "broken".
class CopyRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const fs::path& file : FindSources(folders.Art, ".txt")) {
            // Captured by value, because the job runs after Plan has returned.
            const auto copy = [file] {
                const std::string text = ReadSource(file);
                if (text == "broken")
                    throw SourceError(file.filename(), 3, "it is broken");
                // The product is named by the stem alone, so a.txt in two folders leads to the
                // same a.out.
                return Products{{file.stem().string() + ".out", text}};
            };
            jobs.push_back({file.lexically_relative(folders.Art), {file}, {}, copy});
        }
        return jobs;
    }
};

class BakerTest : public testing::Test {
protected:
    void SetUp() override
    {
        Write("code/copy/Copy.cpp", "first");
        Write("art/a.txt", "a");
        Write("art/b.txt", "b");
        ASSERT_EQ(Bake().Baked, 2);
    }

    void Write(const std::string& file, std::string_view text) const { WriteProduct(_root / file, text); }

    BakeReport Bake() const
    {
        // The recipe is made anew for each run, so it carries nothing over from the last one.
        const RecipeEntry recipes[] = {{"copy", {"copy"}, std::make_shared<CopyRecipe>()}};
        return BakeAll(recipes, {_root / "art", _root / "assets", _root / "code", _root / "out"});
    }

    TemporaryFolder _root;
};

TEST_F(BakerTest, BakesOnlyWhatChanged)
{
    // Rewriting the same text must not count as a change.
    Write("art/a.txt", "a");
    EXPECT_EQ(Bake().Baked, 0);

    Write("art/a.txt", "new");
    EXPECT_EQ(Bake().Baked, 1);
    EXPECT_EQ(ReadSource(_root / "out/a.out"), "new");

    fs::remove(_root / "out/b.out");
    EXPECT_EQ(Bake().Baked, 1);

    // The recipe lists this code folder, so an edit there makes both products stale.
    Write("code/copy/Copy.cpp", "second");
    EXPECT_EQ(Bake().Baked, 2);
}

TEST_F(BakerTest, RemovesWhatNoJobMakes)
{
    fs::remove(_root / "art/a.txt");
    EXPECT_EQ(Bake().Removed, 1);
    EXPECT_FALSE(fs::exists(_root / "out/a.out"));
    EXPECT_TRUE(fs::exists(_root / "out/b.out"));
}

TEST_F(BakerTest, AFailedJobKeepsItsFilesAndFailsUntilMended)
{
    Write("art/a.txt", "broken");
    // The second run must fail as well: a failed job may not be remembered as done.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Bake().Errors, std::vector<std::string>{"a.txt:3: it is broken"});
    EXPECT_EQ(ReadSource(_root / "out/a.out"), "a");

    Write("art/a.txt", "mended");
    EXPECT_TRUE(Bake().Errors.empty());
}

TEST_F(BakerTest, TwoJobsMayNotMakeOneFile)
{
    Write("art/more/a.txt", "other");
    EXPECT_EQ(Bake().Errors.size(), 1u);

    fs::remove(_root / "art/more/a.txt");
    EXPECT_TRUE(Bake().Errors.empty());
    // The clash must not leave the other file's text behind.
    EXPECT_EQ(ReadSource(_root / "out/a.out"), "a");
}

} // namespace
} // namespace Velk::Bake
