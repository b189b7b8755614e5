#include "frontend/CurlWebForm.h"

#include <curl/curl.h>

#include <cmath>

#include "platform/services/FormEncoding.h"

namespace drift {

namespace {

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

int AbortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

WebFormResult PostNow(const std::string& address, const std::string& body, float timeoutSeconds,
                      std::atomic<bool>* cancel) {
    CURL* curl = curl_easy_init();
    if (!curl) return {false, 0, "the web library could not start"};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(std::lround(timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return {false, status, "no answer within " + std::to_string(std::lround(timeoutSeconds)) + " seconds"};
    // curl's own texts name no address or field.
    if (code != CURLE_OK) return {false, status, curl_easy_strerror(code)};
    if (status < 200 || status >= 300) return {false, status, "the server answered " + std::to_string(status)};
    return {true, status, ""};
}

}  // namespace

CurlWebForm::CurlWebForm() : cancel_(std::make_shared<std::atomic<bool>>(false)) { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlWebForm::~CurlWebForm() {
    cancel_->store(true);
    for (std::thread& t : workers_) t.join();
    curl_global_cleanup();
}

bool CurlWebForm::AllowedAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://127.0.0.1:", 0) == 0 ||
           address.rfind("http://127.0.0.1/", 0) == 0;
}

std::shared_ptr<IWebFormRequest> CurlWebForm::Post(const std::string& address, const std::vector<WebFormField>& fields,
                                                   float timeoutSeconds) {
    auto request = std::make_shared<PendingWebFormRequest>();
    if (!AllowedAddress(address)) {
        request->Finish({false, 0, "the form address is not an https:// address"});
        return request;
    }
    std::string body = FormEncoding::Encode(fields);
    workers_.emplace_back([request, address, body = std::move(body), timeoutSeconds, cancel = cancel_] {
        request->Finish(PostNow(address, body, timeoutSeconds, cancel.get()));
    });
    return request;
}

}  // namespace drift
