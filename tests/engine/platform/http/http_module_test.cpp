// The network module as the game opens it: the client comes from the module built beside the
// game, and a game whose module is missing or broken still answers every request, with a
// network error that says why, from a later Poll as any ending.
#include "engine/platform/http/http_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tests/engine/platform/temp_folder.h"

namespace engine::http {
namespace {

struct ModuleCase {
    const char* name;
    const char* content;  // null: no file at all
    const char* says;     // a part of the error message
};

class UnopenableModule : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(UnopenableModule, EveryRequestEndsWithANetworkErrorSayingWhy) {
    engine::test::TempFolder folder;
    const auto file = folder.path() / "libgizmodrome-http.so";
    if (GetParam().content) std::ofstream(file) << GetParam().content;
    auto client = CreateHttpClientFrom(file);
    ASSERT_NE(client, nullptr);
    HttpRequest request;
    request.url = "http://127.0.0.1:9/daily";
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<HttpResponse> answer;
        ASSERT_TRUE(client->Post(request, [&](const HttpResponse& r) { answer = r; }));
        EXPECT_FALSE(client->Post(request, [](const HttpResponse&) {})) << "one request at a time";
        EXPECT_FALSE(answer) << "never inside Post";
        EXPECT_TRUE(client->Busy());
        client->Poll(0.0f);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, HttpResult::NetworkError);
        EXPECT_NE(answer->message.find(GetParam().says), std::string::npos) << answer->message;
        EXPECT_FALSE(client->Busy());
    }
    std::optional<HttpResponse> cancelled;
    ASSERT_TRUE(client->Post(request, [&](const HttpResponse& r) { cancelled = r; }));
    client.reset();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->result, HttpResult::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnopenableModule,
                         ::testing::Values(ModuleCase{"Missing", nullptr, "libgizmodrome-http.so"},
                                           ModuleCase{"NotALibrary", "not a shared object", "could not be opened"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpModule, TheGamesClientComesFromItsModule) {
    // A refused address ends without the network: what answers is the real client (the
    // unavailable one would say it has no module).
    auto client = CreateHttpClient();
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = "ftp://127.0.0.1/daily";
    ASSERT_TRUE(client->Post(request, [&](const HttpResponse& r) { answer = r; }));
    client->Poll(0.0f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::Refused) << answer->message;
}

}  // namespace
}  // namespace engine::http
