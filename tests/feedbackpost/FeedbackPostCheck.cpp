// drift_feedback_post_check DRIFT SCRIPT: runs the console program on the feedback scenario against a
// form listener of its own on 127.0.0.1 (plain HTTP, which the game posts to only there). The content
// is a copy of data/ whose settings.json names the listener; the check passes when the scenario
// passes and the listener received exactly one post whose fields are the device's identifier (the
// one kept in the data folder's prefs.json), the rating and the comment.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/ChildProgram.h"
#include "support/LoopbackFormListener.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace drift;

namespace {
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "feedback post check: %s\n", why.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: drift_feedback_post_check DRIFT SCRIPT");
    test::LoopbackFormListener listener;
    test::TempDir dir;
    const fs::path content = dir / "content", data = dir / "data";
    fs::create_directories(content);
    for (const auto& e : fs::directory_iterator(DRIFT_DATA_DIR))
        if (e.path().extension() == ".json") fs::copy_file(e.path(), content / e.path().filename());
    {
        std::ofstream settings(content / "settings.json");
        settings << "{\"feedback\": {\"formAddress\": \"" << listener.Address("/submit") << "\", \"deviceField\": \"entry.1\", "
                 << "\"ratingField\": \"entry.2\", \"commentField\": \"entry.3\"},\n"
                 << " \"links\": {\"chat\": \"\", \"messenger\": \"\", \"store\": \"https://store.example/drift\"}}\n";
    }
    const fs::path log = dir / "log.txt";
    {
        test::ChildProgram drift(argv[1],
                                 {"--scenario", argv[2], "--content-dir", content.string(), "--data-dir", data.string()},
                                 log);
        drift.CloseInput();
        // Its output is read as it comes, so a full pipe never stalls it.
        std::string output;
        const auto start = test::ChildProgram::Clock::now();
        while (drift.WaitForExit(0.01) < 0) {
            if (std::chrono::duration<double>(test::ChildProgram::Clock::now() - start).count() > 120)
                return Fail("the console did not end within 120 s");
            output += drift.ReadLine(0.05);
        }
        if (!drift.ExitedNormally() || drift.ExitCode() != 0)
            return Fail("the scenario failed (exit " + std::to_string(drift.ExitCode()) + "):\n" + ReadAll(log));
    }
    const auto requests = listener.Requests();
    if (requests.size() != 1) return Fail("the listener received " + std::to_string(requests.size()) + " posts, not 1");
    const auto& r = requests[0];
    if (r.requestLine != "POST /submit HTTP/1.1") return Fail("request line " + r.requestLine);
    const std::string device = r.Field("entry.1");
    if (device.size() != 32 || device.find_first_not_of("0123456789abcdef") != std::string::npos)
        return Fail("device field \"" + device + "\" is not a 32-digit identifier");
    if (ReadAll(data / "prefs.json").find(device) == std::string::npos)
        return Fail("the posted identifier is not the one kept in prefs.json");
    if (r.Field("entry.2") != "4") return Fail("rating field \"" + r.Field("entry.2") + "\"");
    if (r.Field("entry.3") != "Great & fun = 100% ok?") return Fail("comment field \"" + r.Field("entry.3") + "\"");
    if (r.fields.size() != 3) return Fail(std::to_string(r.fields.size()) + " fields, not 3");
    const std::string logText = ReadAll(log);
    if (logText.find(device) != std::string::npos || logText.find("Great & fun") != std::string::npos)
        return Fail("the log holds the identifier or the comment");
    std::printf("feedback post check: one post on 127.0.0.1 with device %s..., rating 4 and the comment\n",
                device.substr(0, 6).c_str());
    return 0;
}
