#include "driver/Driver.h"
#include "engine/video/VideoPlayer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace Velk::Mobile {
namespace {

// A server whose certificate only a private authority vouches for: the guide's clips play from it, because the video
// player trusts the authorities named in the game's settings.ini, as every other client of the game does.
TEST(Guide, PlaysItsClipsFromAServerOfAPrivateAuthority)
{
    const TemporaryFolder folder;
    const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
    const std::string makeCertificate =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=velk "
                    "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    const Path settings = folder / "settings.ini";
    SaveFile(settings, ReplaceAll(*ReadFile(Install::SettingsFile()),
                                  "certificate_authorities =", "certificate_authorities = " + certificate))
        .Require();
    ServerProcess server({"serve", "--data-dir", folder / "server", "--listen", "127.0.0.1:0", "--tls-cert",
                          certificate, "--tls-key", key});
    ASSERT_THAT(server.FirstLine(), testing::StartsWith("https://"));

    Drive::DriverOptions options;
    options.Parse(fmt::format("--lang en --server {} --settings {}", server.FirstLine(), settings.string()));
    Drive::Driver driver(std::move(options));
    const Path scenarios = Install::SourceFolder() / "tests/scenarios/test";
    driver.RunScript("include steps/first-lobby.steps\ntap _guideBtn\nwait 1\ntap GuidePopup/Attack", scenarios);
    const VideoPlayer& player = Drive::Driver::RequireShown("GuidePopup/_videoTarget").Get<VideoPlayer>();
    EXPECT_TRUE(driver.RunUntil([&] { return player.IsPlaying(); }, 20));
}

} // namespace
} // namespace Velk::Mobile
