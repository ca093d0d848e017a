/*
 * Makes a P-256 key and an X.509 certificate signed with that same key, then writes both as PEM
 * files through OpenSSL's C API. The key, the certificate and the open files are held by
 * unique_ptr, so an exception from a failed check still releases them.
 */
#include "support/test_certificate.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace test_support {
namespace {

template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* pointer) const {
    Free(pointer);
  }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using File = std::unique_ptr<FILE, Deleter<std::fclose>>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

void add_extension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate is both issuer and subject here. The "hash" key identifier is computed from
  // the subject's public key, so the key must be set before this runs.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  check(extension != nullptr, "extension");
  // X509_add_ext appends a copy (-1 means at the end), so the extension made here is still ours to
  // free.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

Certificate self_signed(EVP_PKEY* key, std::string_view common_name, std::string_view alt_names) {
  Certificate certificate(X509_new());
  X509* x = certificate.get();
  check(x != nullptr, "X509_new");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
  X509_set_pubkey(x, key);
  X509_NAME* name = X509_get_subject_name(x);
  const std::string cn(common_name);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
  X509_set_issuer_name(x, name);
  add_extension(x, NID_basic_constraints, "critical,CA:TRUE");
  add_extension(x, NID_key_usage, "critical,digitalSignature,keyCertSign");
  add_extension(x, NID_subject_key_identifier, "hash");
  add_extension(x, NID_subject_alt_name, std::string(alt_names));
  // Signing comes last because the signature covers the fields and extensions set above; X509_sign
  // returns 0 on failure, otherwise the signature's size.
  check(X509_sign(x, key, EVP_sha256()) > 0, "X509_sign");
  return certificate;
}

File open_for_writing(const std::string& path) {
  File file(std::fopen(path.c_str(), "wb"));
  check(file != nullptr, "fopen");
  return file;
}

}  // namespace

TestCertificate make_test_certificate(const std::string& folder, std::string_view stem, std::string_view common_name,
                                      std::string_view alt_names) {
  const Key key(EVP_EC_gen("P-256"));
  check(key != nullptr, "EVP_EC_gen");
  const Certificate certificate = self_signed(key.get(), common_name, alt_names);
  TestCertificate files{folder + "/" + std::string(stem) + ".crt", folder + "/" + std::string(stem) + ".key"};
  // The temporary File closes at the end of this statement, which flushes the PEM text before the
  // path is returned.
  check(PEM_write_X509(open_for_writing(files.certificate_file).get(), certificate.get()) == 1, "PEM_write_X509");
  check(PEM_write_PrivateKey(open_for_writing(files.key_file).get(), key.get(), nullptr, nullptr, 0, nullptr,
                             nullptr) == 1,
        "PEM_write_PrivateKey");
  return files;
}

}  // namespace test_support
