// The console's command parser over any text, one command a line: the tokenizer either splits a line
// or names the column of the problem; the typed readers give a value or a ConsoleError; the program's
// option parser takes the words or refuses them with invalid_argument. Then the whole text goes through a console (over a scene without game objects, so every command is
// parsed, dispatched and answered, and calls refused by the registry): every line gets no reply or
// exactly one line of JSON with a boolean "ok".
#include <cctype>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "console/CommandLine.h"
#include "console/ConsoleError.h"
#include "console/ConsoleTokenizer.h"
#include "console/GameBindings.h"
#include "console/HeadlessConsole.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace {

using namespace drift;
using nlohmann::json;

constexpr size_t kMaxLines = 64;
// Words per line given to the typed readers: no command takes more.
constexpr size_t kMaxWordsRead = 8;
// Frames a whole input may run: `step 1e6` is 60 million frames, which would only measure patience.
constexpr int kMaxFramePolls = 2000;

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < kMaxLines) {
        size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

template <typename F>
void ValueOrConsoleError(F read) {
    try {
        read();
    } catch (const ConsoleError&) {
    }
}

// Each word through one typed reader (which one turns with the word's place, so the corpus covers
// them all): a refusal is a thrown exception, and thousands of them a run would only slow the search.
void ReadWords(const std::vector<ConsoleWord>& words, size_t turn) {
    static constexpr std::string_view kNames[] = {"Gold", "Toxins", "Diamonds", "Vault"};
    const ConsoleArgs args("fuzz", words);
    for (size_t i = 0; i <= words.size() && i <= kMaxWordsRead; ++i) {  // one past the end: "missing"
        switch ((i + turn) % 6) {
            case 0: ValueOrConsoleError([&] { args.Number(i, "n"); }); break;
            case 1: ValueOrConsoleError([&] { args.Int(i, "i"); }); break;
            case 2: ValueOrConsoleError([&] { args.Unsigned(i, "u"); }); break;
            case 3: ValueOrConsoleError([&] { args.Bool(i, "b"); }); break;
            case 4: ValueOrConsoleError([&] { args.Text(i, "t"); }); break;
            default: ValueOrConsoleError([&] { args.Choice(i, "c", kNames); }); break;
        }
    }
    ValueOrConsoleError([&] { args.ExpectCount(1, 2, "a [b]"); });
    std::vector<std::string> options;
    for (const ConsoleWord& w : words) options.push_back(w.text);
    try {
        CommandLine::Parse(options).mode();
    } catch (const std::invalid_argument&) {
    }
}

std::unique_ptr<Scene> EmptyScene(std::unique_ptr<Services> services, uint64_t seed) {
    auto scene = std::make_unique<Scene>(seed);
    scene->SetServices(std::move(services));
    return scene;
}

void CheckReply(const std::string& line, const std::string& reply) {
    if (reply.empty()) return;
    FuzzCheck(reply.back() == '\n' && reply.find('\n') == reply.size() - 1,
              "not exactly one reply line for: " + line);
    json parsed;
    try {
        parsed = json::parse(reply);
    } catch (const json::exception& e) {
        FuzzCheck(false, "a reply that is not JSON: " + reply);
    }
    FuzzCheck(parsed.is_object() && parsed.contains("ok") && parsed["ok"].is_boolean(), "a reply without ok: " + reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        std::vector<ConsoleWord> words;
        try {
            words = ConsoleTokenizer::Split(line);
        } catch (const ConsoleError& e) {
            FuzzCheck(std::string_view(e.what()).find("column ") != std::string_view::npos,
                      std::string("a tokenizer error without its column: ") + e.what());
            continue;
        }
        ReadWords(words, n);
    }

    HeadlessConsole console(&EmptyScene, Services::Headless(), 1);
    GameBindings::Register(console.operations(), console.snapshots());
    int polls = 0;
    console.SetInterrupt([&polls] { return ++polls > kMaxFramePolls; });
    for (const std::string& line : lines) {
        std::ostringstream out;
        console.Execute(line, out);
        const std::string reply = out.str();
        const bool command = !line.empty() && std::isalpha(static_cast<unsigned char>(line.front()));
        FuzzCheck(!command || !reply.empty(), "no reply for: " + line);
        CheckReply(line, reply);
    }
    return 0;
}
