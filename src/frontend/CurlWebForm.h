#pragma once
// The desktop's web form post: libcurl on a worker thread per post, so the game's frames never wait on
// the network. libcurl is opened at the first post (it and its TLS libraries are not mapped at start);
// without it a post fails with "the web library could not start" and the loader's reason. Only https:// addresses are posted to (and http:// to 127.0.0.1, for the tests' own
// listener); redirects are not followed. A destroyed poster aborts the posts still running and waits
// for their threads.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/WebForm.h"

namespace drift {

class CurlWebForm : public IWebForm {
public:
    static constexpr const char* kLibrary = "libcurl.so.4";

    explicit CurlWebForm(std::string library = kLibrary);
    ~CurlWebForm() override;
    std::shared_ptr<IWebFormRequest> Post(const std::string& address, const std::vector<WebFormField>& fields,
                                          float timeoutSeconds) override;

    // Whether address may be posted to: https://, or http:// to 127.0.0.1.
    static bool AllowedAddress(const std::string& address);

private:
    std::string library_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::vector<std::thread> workers_;
};

}  // namespace drift
