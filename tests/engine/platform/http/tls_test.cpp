// An https peer whose certificate nobody vouches for is refused: the client keeps libcurl's
// peer verification on.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/platform/http/http_client.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine::http {
namespace {

// A self-signed certificate for 127.0.0.1 and its key, as PEM files in `folder`.
bool WriteSelfSignedCertificate(const std::filesystem::path& cert,
                                const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    if (!pkey || !x509) return false;
    // The version field counts from zero, so 2 means an X.509 v3 certificate.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from now for 86400 seconds, one day, so the dates give the client no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equals subject, which makes the certificate self-signed. Signing comes last because
    // the signature covers the fields set above.
    X509_set_issuer_name(x509, name);
    bool ok = X509_sign(x509, pkey, EVP_sha256()) > 0;
    FILE* certFile = std::fopen(cert.c_str(), "wb");
    FILE* keyFile = std::fopen(key.c_str(), "wb");
    // A failed signature or an unopened file skips the writes and gives false. No cipher is
    // passed, so the key is stored unencrypted and loads without a passphrase.
    ok = ok && certFile && keyFile && PEM_write_X509(certFile, x509) &&
         PEM_write_PrivateKey(keyFile, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return ok;
}

TEST(HttpTls, APeerWithAnUntrustedCertificateIsRefused) {
    engine::test::TempFolder folder;
    auto cert = folder.path() / "cert.pem", key = folder.path() / "key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    // Atomic because the handler runs on a server thread while the test reads it here.
    std::atomic<int> answered = 0;
    server.Post("/", [&](const httplib::Request&, httplib::Response& res) {
        ++answered;
        res.set_content("trusted?", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Must outlive the client, whose callback writes to it by reference.
    std::optional<HttpResponse> answer;
    {
        auto client = CreateHttpClient();
        HttpRequest request;
        request.url = "https://127.0.0.1:" + std::to_string(port) + "/";
        request.fields = {{"a", "b"}};
        ASSERT_TRUE(client->Post(request, [&](const HttpResponse& r) { answer = r; }));
        // With a deadline, a client that never answers fails the assertion below instead of
        // hanging the run.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < until) {
            client->Poll(0.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Joined before the assertions below: a failed ASSERT returns at once, and destroying a
    // joinable std::thread terminates the process.
    server.stop();
    thread.join();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::NetworkError) << answer->message;
    // A refused connection could be a NetworkError too; the message ties the failure to the
    // certificate.
    EXPECT_NE(answer->message.find("certificate"), std::string::npos) << answer->message;
    EXPECT_EQ(answered.load(), 0);
}

}  // namespace
}  // namespace engine::http
