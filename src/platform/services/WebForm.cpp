/*
 * Carries a form post from start to answer through a request shared by poster and caller. Post
 * returns it at once; the answering side calls Finish, and the caller polls Done before reading
 * Result. One mutex guards the flag and the result together.
 */
#include "platform/services/WebForm.h"

#include "platform/services/FormEncoding.h"

namespace drift {

bool PendingWebFormRequest::Done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

WebFormResult PendingWebFormRequest::Result() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
}

void PendingWebFormRequest::Finish(WebFormResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The first answer stands: a later Finish changes nothing, so a result read after Done stays
    // the same.
    if (done_) return;
    result_ = std::move(result);
    done_ = true;
}

std::shared_ptr<IWebFormRequest> UnavailableWebForm::Post(const std::string&, const std::vector<WebFormField>&, float) {
    auto request = std::make_shared<PendingWebFormRequest>();
    request->Finish({false, 0, "this build of the game cannot send web forms"});
    return request;
}

std::shared_ptr<IWebFormRequest> RecordingWebForm::Post(const std::string& address, const std::vector<WebFormField>& fields,
                                                        float timeoutSeconds) {
    posts.push_back({address, fields, FormEncoding::Encode(fields), timeoutSeconds});
    auto request = std::make_shared<PendingWebFormRequest>();
    // The caller shares the held object, so a later Answer shows up in the request it already has.
    if (hold) held_.push_back(request);
    else request->Finish(answer);
    return request;
}

bool RecordingWebForm::Answer(WebFormResult result) {
    if (held_.empty()) return false;
    held_.front()->Finish(std::move(result));
    held_.erase(held_.begin());
    return true;
}

}  // namespace drift
