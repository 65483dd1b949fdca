/*
 * Reads the first certificate of a PEM text with GnuTLS and tests its expiry, its start and its
 * host names in that order, so the caller gets the first complaint that applies.
 */
#include "server/http/Certificate.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gnutls/x509.h>

#include <algorithm>

namespace Velk::Server {

std::optional<std::string> CertificateComplaint(std::string_view chain, const std::vector<std::string>& hosts,
                                                DateTime now)
{
    gnutls_x509_crt_t certificate = nullptr;
    if (gnutls_x509_crt_init(&certificate) < 0)
        return "the certificate cannot be read";
    // GnuTLS wants a non-const pointer, but the import only reads the text. With the size given,
    // no closing null is needed.
    const gnutls_datum_t pem{reinterpret_cast<unsigned char*>(const_cast<char*>(chain.data())),
                             static_cast<unsigned>(chain.size())};
    std::optional<std::string> complaint;
    if (gnutls_x509_crt_import(certificate, &pem, GNUTLS_X509_FMT_PEM) < 0) {
        complaint = "the certificate cannot be read";
    } else {
        // GnuTLS counts in whole seconds: 1999 ms becomes 1.
        const std::int64_t seconds = now.UnixMilliseconds() / 1000;
        if (gnutls_x509_crt_get_expiration_time(certificate) < seconds)
            complaint = "the certificate has expired";
        else if (gnutls_x509_crt_get_activation_time(certificate) > seconds)
            complaint = "the certificate is not valid yet";
        else if (std::ranges::none_of(hosts, [&](const std::string& host) {
                     // One matching host is enough.
                     return gnutls_x509_crt_check_hostname(certificate, host.c_str()) != 0;
                 }))
            complaint = fmt::format("the certificate does not name {}", fmt::join(hosts, " or "));
    }
    // Each path after a successful init ends here, so the handle is freed once.
    gnutls_x509_crt_deinit(certificate);
    return complaint;
}

} // namespace Velk::Server
