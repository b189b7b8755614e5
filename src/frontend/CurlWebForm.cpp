/*
 * Sends forms through a libcurl that is bound at run time. Post checks the address and encodes the
 * fields on the caller's thread, then hands copies to a new worker and returns a request object at
 * once; the worker runs the blocking transfer and finishes that request with the result. All
 * workers share one cancel flag, which the destructor raises before joining them.
 */
#include "frontend/CurlWebForm.h"

#include <curl/curl.h>

#include <cmath>

#include "frontend/SharedLibrary.h"
#include "platform/services/FormEncoding.h"

namespace drift {

namespace {

// libcurl's functions, found once per library name and kept for the process.
struct CurlApi {
    explicit CurlApi(const std::string& name) : library(name) {
        // The chain stops at the first function that cannot be bound, so the pointers may be used
        // only when ok is true.
        ok = library.Loaded() && library.Bind(global_init, "curl_global_init") &&
             library.Bind(easy_init, "curl_easy_init") && library.Bind(easy_setopt, "curl_easy_setopt") &&
             library.Bind(easy_perform, "curl_easy_perform") && library.Bind(easy_getinfo, "curl_easy_getinfo") &&
             library.Bind(easy_cleanup, "curl_easy_cleanup") && library.Bind(easy_strerror, "curl_easy_strerror");
        // Once, before any handle (curl_global_init is not safe to race).
        if (ok && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            ok = false;
            problem = "curl_global_init failed";
        }
        if (!ok && problem.empty()) problem = library.Problem();
    }
    SharedLibrary library;
    bool ok = false;
    std::string problem;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

const CurlApi& Curl(const std::string& name) { return LoadedOnce<CurlApi>(name); }

// Claims the whole chunk as handled: a smaller count would make curl fail the transfer, and with
// no callback curl would write the answer to stdout.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return makes curl end the transfer with an error. curl calls this repeatedly while
// the transfer runs, also when no data moves.
int AbortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

WebFormResult PostNow(const CurlApi& api, const std::string& address, const std::string& body, float timeoutSeconds,
                      std::atomic<bool>* cancel) {
    if (!api.ok) return {false, 0, "the web library could not start (" + api.problem + ")"};
    CURL* curl = api.easy_init();
    if (!curl) return {false, 0, "the web library could not start"};
    api.easy_setopt(curl, CURLOPT_URL, address.c_str());
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore ends as a failure with its own status, such as "the server answered
    // 302".
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for timeouts, which does not work with several threads.
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Makes the request a POST. curl keeps only the pointer, so body must live until easy_perform
    // returns.
    api.easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    api.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    // Seconds become whole milliseconds: 2.5 gives 2500. Zero would mean no limit to curl.
    api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(std::lround(timeoutSeconds * 1000)));
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    // curl calls the progress function only when NOPROGRESS is off; without this line cancelling
    // would do nothing.
    api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    api.easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
    const CURLcode code = api.easy_perform(curl);
    // Stays 0 when no answer arrived.
    long status = 0;
    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api.easy_cleanup(curl);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return {false, status, "no answer within " + std::to_string(std::lround(timeoutSeconds)) + " seconds"};
    // curl's own texts name no address or field.
    if (code != CURLE_OK) return {false, status, api.easy_strerror(code)};
    if (status < 200 || status >= 300) return {false, status, "the server answered " + std::to_string(status)};
    return {true, status, ""};
}

}  // namespace

CurlWebForm::CurlWebForm(std::string library)
    : library_(std::move(library)), cancel_(std::make_shared<std::atomic<bool>>(false)) {}

CurlWebForm::~CurlWebForm() {
    // The flag must be raised before joining, or each join could last until its post times out.
    cancel_->store(true);
    for (std::thread& t : workers_) t.join();
}

bool CurlWebForm::AllowedAddress(const std::string& address) {
    // rfind at position 0 is a starts-with test, and it is case-sensitive. The colon or slash
    // after the IP keeps longer host names beginning with the same digits from matching.
    return address.rfind("https://", 0) == 0 || address.rfind("http://127.0.0.1:", 0) == 0 ||
           address.rfind("http://127.0.0.1/", 0) == 0;
}

std::shared_ptr<IWebFormRequest> CurlWebForm::Post(const std::string& address, const std::vector<WebFormField>& fields,
                                                   float timeoutSeconds) {
    auto request = std::make_shared<PendingWebFormRequest>();
    if (!AllowedAddress(address)) {
        // A refused address is reported through an already finished request, so callers handle it
        // like a failed post.
        request->Finish({false, 0, "the form address is not an https:// address"});
        return request;
    }
    std::string body = FormEncoding::Encode(fields);
    // The library is opened on the worker: the frame that sends never waits for the loader.
    workers_.emplace_back([request, address, body = std::move(body), timeoutSeconds, cancel = cancel_, library = library_] {
        // The worker owns copies of all it uses, including a share of the cancel flag, and touches
        // no member of the poster.
        request->Finish(PostNow(Curl(library), address, body, timeoutSeconds, cancel.get()));
    });
    return request;
}

}  // namespace drift
