#pragma once
// A web form post: fields sent URL-encoded to an address, answered some time later. The game polls a
// request once a frame (it never waits on the network); the desktop posts with libcurl on a worker
// thread, headless runs and tests with the recording fake.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace drift {

struct WebFormField {
    std::string name;
    std::string value;
};

struct WebFormResult {
    bool ok = false;
    long httpStatus = 0;  // 0 when no answer came
    // Why it failed, for the log and the player: no address, no field value, no secret.
    std::string error;
};

class IWebFormRequest {
public:
    virtual ~IWebFormRequest() = default;
    virtual bool Done() const = 0;
    // Valid once Done.
    virtual WebFormResult Result() const = 0;
};

class IWebForm {
public:
    virtual ~IWebForm() = default;
    // Starts posting fields to address, given up after timeoutSeconds.
    virtual std::shared_ptr<IWebFormRequest> Post(const std::string& address, const std::vector<WebFormField>& fields,
                                                  float timeoutSeconds) = 0;
};

// A request answered from outside (a worker thread, a test): thread-safe.
class PendingWebFormRequest : public IWebFormRequest {
public:
    bool Done() const override;
    WebFormResult Result() const override;
    void Finish(WebFormResult result);

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    WebFormResult result_;
};

// A program built without a poster: every post fails at once, saying so (never a pretended success).
class UnavailableWebForm : public IWebForm {
public:
    std::shared_ptr<IWebFormRequest> Post(const std::string&, const std::vector<WebFormField>&, float) override;
};

// Headless: keeps every post; each is answered with `answer` at once, or held until Answer when
// `hold` is set.
class RecordingWebForm : public IWebForm {
public:
    struct Post_ {
        std::string address;
        std::vector<WebFormField> fields;
        std::string body;  // as it would be sent
        float timeoutSeconds = 0;
    };
    std::shared_ptr<IWebFormRequest> Post(const std::string& address, const std::vector<WebFormField>& fields,
                                          float timeoutSeconds) override;
    // Answers the oldest held request; false when none is held.
    bool Answer(WebFormResult result);

    std::vector<Post_> posts;
    WebFormResult answer{true, 200, ""};
    bool hold = false;

private:
    std::vector<std::shared_ptr<PendingWebFormRequest>> held_;
};

}  // namespace drift
