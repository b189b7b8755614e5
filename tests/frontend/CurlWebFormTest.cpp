#include "frontend/CurlWebForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/LoopbackFormListener.h"

namespace drift {
namespace {

using test::LoopbackFormListener;

WebFormResult Await(IWebFormRequest& request, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request.Done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(request.Done());
    return request.Result();
}

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

// libcurl is not mapped until the first post needs it (each test runs in its own process).
TEST(CurlWebForm, OpensLibcurlAtTheFirstPostOnly) {
    LoopbackFormListener listener;
    CurlWebForm form;
    EXPECT_FALSE(Mapped("libcurl"));
    const WebFormResult result = Await(*form.Post(listener.Address(), {{"a", "b"}}, 10), 10);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(Mapped("libcurl"));
}

// Without the library the post fails, saying so, and reaches no server.
TEST(CurlWebForm, WithoutTheLibraryAPostFailsSayingTheWebLibraryCouldNotStart) {
    LoopbackFormListener listener;
    CurlWebForm form("libdrift-no-such-curl.so.4");
    const WebFormResult result = Await(*form.Post(listener.Address(), {{"a", "b"}}, 1), 10);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("the web library could not start (", 0), 0u) << result.error;
    EXPECT_NE(result.error.find("libdrift-no-such-curl.so.4"), std::string::npos) << result.error;
    EXPECT_FALSE(listener.WaitFor(1, 0.2));
}

// A real post over libcurl to a listener this test starts on 127.0.0.1 (plain HTTP, which the poster
// allows only there): the fields arrive URL-encoded, tricky text intact.
TEST(CurlWebForm, PostsTheFieldsUrlEncodedToALoopbackListener) {
    LoopbackFormListener listener;
    CurlWebForm form;
    const std::string comment = "Great & fun = 100% \xe2\x98\x85\nline two?";
    auto request = form.Post(listener.Address("/form?id=1"), {{"device", "0123abcd"}, {"rating", "4"}, {"comment", comment}}, 10);
    const WebFormResult result = Await(*request, 10);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.httpStatus, 200);
    ASSERT_EQ(listener.Requests().size(), 1u);
    const auto r = listener.Requests()[0];
    EXPECT_EQ(r.requestLine, "POST /form?id=1 HTTP/1.1");
    EXPECT_NE(r.headers.find("application/x-www-form-urlencoded"), std::string::npos) << r.headers;
    EXPECT_EQ(r.Field("device"), "0123abcd");
    EXPECT_EQ(r.Field("rating"), "4");
    EXPECT_EQ(r.Field("comment"), comment);
    EXPECT_EQ(r.body.find(' '), std::string::npos) << r.body;
}

TEST(CurlWebForm, AServerErrorIsAFailureNamingTheStatus) {
    LoopbackFormListener listener(500);
    CurlWebForm form;
    const WebFormResult result = Await(*form.Post(listener.Address(), {{"a", "b"}}, 10), 10);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.httpStatus, 500);
    EXPECT_EQ(result.error, "the server answered 500");
}

// A listener that takes the request and never answers: the post gives up at its time-out and says so.
TEST(CurlWebForm, ASilentServerTimesOut) {
    LoopbackFormListener listener(200, true);
    CurlWebForm form;
    const auto start = std::chrono::steady_clock::now();
    const WebFormResult result = Await(*form.Post(listener.Address(), {{"a", "b"}}, 1), 10);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no answer within 1 seconds");
    EXPECT_GE(took, 0.9);
    EXPECT_TRUE(listener.WaitFor(1, 1));
}

// Plain HTTP anywhere but the loopback, and other schemes, are refused without a connection.
TEST(CurlWebForm, RefusesAddressesThatAreNotHttps) {
    CurlWebForm form;
    for (const char* address : {"http://feedback.example/form", "file:///etc/passwd", "ftp://x/y", "http://127.0.0.1.example/"}) {
        auto request = form.Post(address, {{"a", "b"}}, 1);
        ASSERT_TRUE(request->Done()) << address;
        EXPECT_FALSE(request->Result().ok) << address;
    }
    EXPECT_TRUE(CurlWebForm::AllowedAddress("https://feedback.example/form"));
    EXPECT_TRUE(CurlWebForm::AllowedAddress("http://127.0.0.1:8080/form"));
}

}  // namespace
}  // namespace drift
