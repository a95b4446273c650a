/// The HTTP port on libcurl. Certificates are verified, a few redirections are followed, to allowed addresses only, and
/// a compressed answer is decoded.
#pragma once

#include <list>

#include "engine/ports/Ports.h"

namespace horde {

/// Whether the text reads as an address at all, with a scheme and a host, whatever its kind.
bool IsAddress(const std::string& url);
/// Https anywhere; plain http to this machine only.
bool IsAllowedAddress(const std::string& url);

class CurlHttp final : public HttpPort {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Send(std::shared_ptr<WebRequest> request) override;
    void Poll() override;

private:
    class Transfer;

    void* multi;
    std::list<Transfer> transfers;
};

}  // namespace horde
