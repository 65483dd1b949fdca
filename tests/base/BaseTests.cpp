#include "base/BoundedLog.h"
#include "base/Csv.h"
#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "base/Settings.h"
#include "base/Strings.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace Velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

VELK_ENUM(eFruit, None = -1, Apple, Pear = 7, Plum, Max);

TEST(Format, FillsEveryKindOfPlaceholder)
{
    const std::pair<std::string, std::string_view> cases[]{
        {Format("{1} of {0}", "ten", 3), "3 of ten"},
        {Format("{0:N0}", -1234567), "-1,234,567"},
        {Format("{0:N0}", 999.5f), "1,000"},
        {Format("{0:N2}", 2.675), "2.68"},
        {Format("{0:N2}", -0.001f), "0.00"},
        {Format("{0:D2}:{1:D2}", 5, 123), "05:123"},
        {Format("{0:0.0}ms ({1:0.}fps)", 16.66f, 59.9f), "16.7ms (60fps)"},
        {Format("{0:+#;-#;0} {1:+#;-#;0} {2:+#;-#;0}", 12, -3, 0), "+12 -3 0"},
        {Format("{0:+#;-#;0}", -0.2f), "0"},
        {Format("{0:#,##0.##}", 1234.5), "1,234.5"},
        {Format("{0} {1}", 0.1f, 3.0f), "0.1 3"},
        {Format("{0}RT", eFruit::Pear), "PearRT"},
        {Format("{{0}} {2} {", 1), "{0} {2} {"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Rounding, TreatsHalvesAsNamedAndSaturates)
{
    EXPECT_THAT((std::array{RoundToInt(100.5), RoundToInt(101.5), RoundToInt(-0.5)}), ElementsAre(100, 102, 0));
    EXPECT_THAT((std::array{RoundHalfAwayToInt(100.5), RoundHalfAwayToInt(-0.5)}), ElementsAre(101, -1));
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(Enum, KnowsItsMembers)
{
    EXPECT_EQ(EnumName(eFruit::Plum), "Plum");
    EXPECT_EQ(EnumFromName<eFruit>("pear"), std::nullopt);
    EXPECT_EQ(EnumFromName<eFruit>("pear", eLetterCase::Ignore), eFruit::Pear);
    EXPECT_EQ(EnumFromInt<eFruit>(3), std::nullopt);
    EXPECT_THAT(EnumValues<eFruit>(), ElementsAre(eFruit::Apple, eFruit::Pear, eFruit::Plum));
}

VELK_ENUM(eSize, Small, Medium, Large);

TEST(Enum, EntriesThatNameTheirMemberLandInTheOrderOfTheValues)
{
    using enum eSize;
    constexpr auto sizes = PerMember<eSize, int>({{Large, 30}, {Small, 10}, {Medium, 20}});
    EXPECT_THAT(sizes, ElementsAre(10, 20, 30));
}

TEST(Strings, NumbersMustBeWholeTextsAndFinite)
{
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
    for (const char* text : {"", "4x", "1.5", "+-1", "99999999999"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(Utf8, CountsAndCutsByCharacter)
{
    const std::string text = "a벨크😀";
    EXPECT_EQ(Utf8::Length(text), 4u);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::FirstCharacters(text, 2), "a벨");
    EXPECT_EQ(Utf8::FirstBytes(text, 6), "a벨");
    for (const char* broken : {"\xC0\xAF", "\xED\xA0\x80", "\xEB\xB2", "\x80"})
        EXPECT_FALSE(Utf8::IsValid(broken));
}

TEST(DateTime, ReadsAndWritesBothStoredForms)
{
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:58")->ToIsoText(), "2024-02-29T23:59:58Z");
    EXPECT_EQ(DateTime::Parse("2024-02-29T01:02:03.25Z")->ToIsoText(), "2024-02-29T01:02:03.25Z");
    EXPECT_EQ(DateTime::Parse("2024-02-29")->ToText(), "2024-02-29 00:00:00");
    for (const char* text : {"", "2023-02-29", "2024-01-01 24:00:00", "2024-01-01 10", "yesterday!"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTime, FollowsTheCalendar)
{
    EXPECT_EQ(DateTime(2024, 1, 31, 9).AddMonths(1), DateTime(2024, 2, 29, 9));
    EXPECT_EQ(DateTime(2024, 12, 15).AddMonths(1), DateTime(2025, 1, 15));
    const DateTime sunday(2024, 3, 3, 23);
    EXPECT_EQ(sunday.DayOfWeek(), eDayOfWeek::Sunday);
    EXPECT_EQ(sunday.StartOfWeek(), DateTime(2024, 2, 26));

    setenv("TZ", "Asia/Seoul", 1);
    tzset();
    EXPECT_EQ(sunday.ToLocal(), DateTime(2024, 3, 4, 8));
}

TEST(Random, RepeatsItsSeedAndExcludesTheIntegerMaximum)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(Random(1).NewId(), Random(1).NewId());
    EXPECT_THAT(random.NewId(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovals)
{
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_FALSE(map.Add(1, 'x'));
    map.Remove(9);
    map[0] = 'd';
    EXPECT_THAT(map, ElementsAre(Pair(1, 'b'), Pair(5, 'c'), Pair(0, 'd')));
    EXPECT_EQ(map.At(5), 'c');
}

TEST(Csv, ReadsQuotesAndNamesTheBrokenLine)
{
    const Result<Csv> csv = Csv::Parse("key,text\r\na,\"x, \"\"y\"\"\nz\"\n\nb,\n", "t.csv");
    ASSERT_EQ(csv->Rows.size(), 2u);
    EXPECT_EQ(csv->Cell(csv->Rows[0], "text"), "x, \"y\"\nz");
    EXPECT_EQ(csv->Rows[1].Line, 5);
    EXPECT_THAT(Csv::Parse("a,b\n1,2\n3\n", "t.csv").Reason(), HasSubstr("t.csv:3"));
}

TEST(Json, RefusesMalformedAndBottomlessText)
{
    EXPECT_TRUE(ParseJson(R"({"a":[1]})"));
    EXPECT_FALSE(ParseJson("{"));
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Files, ASaveThatRunsOutOfSpaceKeepsTheOldFile)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(SaveFile(folder / "save", "old"));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{8, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const Status status = SaveFile(folder / "save", "far more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(status);
    EXPECT_EQ(*ReadFile(folder / "save"), "old");
    EXPECT_EQ(ListFiles(folder.Get()).size(), 1u);
}

TEST(Log, ABoundedKindPrintsItsBurstThenCountsWhatItHoldsBack)
{
    std::vector<std::string> lines;
    const Log::Listener listener([&](eLogLevel, std::string_view text) { lines.emplace_back(text); });
    Log::Bounded refused(3, std::chrono::seconds(1));
    const auto start = Log::Bounded::Clock::time_point{} + std::chrono::hours(1);
    int made = 0;
    const auto line = [&](int n) {
        return [&made, n] {
            ++made;
            return Format("refused {0}", n);
        };
    };
    for (int n = 0; n < 1'000; ++n)
        refused.Write(eLogLevel::Warning, start + std::chrono::milliseconds(n), line(n));
    refused.Write(eLogLevel::Warning, start + std::chrono::milliseconds(2'500), line(1'000));
    refused.Write(eLogLevel::Warning, start + std::chrono::milliseconds(2'600), line(1'001));
    refused.Write(eLogLevel::Warning, start + std::chrono::milliseconds(2'700), line(1'002));
    refused.Write(eLogLevel::Warning, start + std::chrono::milliseconds(3'500), line(1'003));
    EXPECT_THAT(lines,
                ElementsAre("refused 0", "refused 1", "refused 2", "refused 1000 (997 similar lines dropped before it)",
                            "refused 1001", "refused 1003 (1 similar line dropped before it)"));
    EXPECT_EQ(made, 6) << "a line held back is never formatted";
}

TEST(Settings, APathIsReadBesideItsFile)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(SaveFile(folder / "settings.ini", "[backend]\nauthorities = keys/ca.pem\nfixed = /etc/ca.pem\n"));
    const Settings settings = *Settings::Load(folder / "settings.ini");
    EXPECT_EQ(settings.GetPath("backend.authorities"), folder / "keys/ca.pem");
    EXPECT_EQ(settings.GetPath("backend.fixed"), Path("/etc/ca.pem"));
    EXPECT_EQ(settings.GetPath("backend.missing"), Path());
}

TEST(Math, EulerAnglesSurviveARoundTripAndYawTurnsForwardToTheRight)
{
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 1), Vec3(90, 30, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    EXPECT_LT(glm::distance(FromYaw(90) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation(Axis::Up) * Axis::Forward, Axis::Up), 1e-5f);
    EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
}

} // namespace
} // namespace Velk
