#pragma once

#include <string>
#include <string_view>

namespace test_support {

// PEM files of a self-signed certificate, which is also its own CA: hand
// `certificate_file` to a client as its trusted store.
struct TestCertificate {
  std::string certificate_file;
  std::string key_file;
};

// Makes a fresh P-256 key and a certificate for `common_name` with the given
// subject alternative names (OpenSSL syntax: "DNS:localhost,IP:127.0.0.1"),
// valid from an hour ago for a day, written into `folder` as <stem>.crt and
// <stem>.key. Throws std::runtime_error on failure.
TestCertificate make_test_certificate(const std::string& folder, std::string_view stem, std::string_view common_name,
                                      std::string_view alt_names);

}  // namespace test_support
