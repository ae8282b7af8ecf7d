/*
 * Checks that the client refuses an HTTPS server whose certificate is signed with its own key, and
 * that the request never reaches the server's handler. The test makes key and certificate in
 * memory, serves them from a second thread, sends one request, and reads the outcome once the
 * server has stopped.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

#include "support/stand_ins_fixture.h"

namespace gb::platform {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Valid now and for the right host, but vouched for by nobody.
Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), &X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Subject and issuer are the same name, which makes the certificate its own issuer. Signing
  // comes last because the signature covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

using HttpCertificateTest = StandInsTest;

TEST_F(HttpCertificateTest, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
  const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const Certificate certificate = SelfSigned(key.get());
  httplib::SSLServer server(certificate.get(), key.get());
  server.Get("/", [](const httplib::Request&, httplib::Response&) { ADD_FAILURE(); });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listener([&] { server.listen_after_bind(); });

  const auto answer = HttpClient::Current().SendAsync({fmt::format("https://localhost:{}/", port)});
  FinishRequests();
  // Makes listen_after_bind return, without which the join would wait for ever.
  server.stop();
  listener.join();

  const HttpResponse response = answer.await_resume();
  EXPECT_EQ(response.failure, HttpFailure::Network);
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace gb::platform
