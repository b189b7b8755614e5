/*
 * Reads and writes the text form of a recording, and computes the ids that tie it to a build and
 * its content. Parse splits the text into lines, then walks them once with a single index: the
 * header up to "begin", the body up to the first state line, then the state and the end count.
 * ReplayWriter produces the same order, with the header in its constructor, the body through Line
 * and the closing lines in Finish. The count it keeps is the one Parse checks against the body.
 */
#include "console/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>
#include <system_error>

#include "BuildId.h"  // generated at every build: DRIFT_BUILD_ID

namespace drift {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "drift-replay";

[[noreturn]] void Fail(const std::string& file, int line, const std::string& problem) {
    throw ReplayFileError(file + ": line " + std::to_string(line) + ": " + problem);
}

// Takes the whole string or fails: from_chars stops at the first foreign character, so "12x"
// leaves p short of the end. It skips no spaces, accepts no leading plus, refuses a minus for
// unsigned types and reports a value too large for T.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Takes the raw rest of the line, not its words, since the text may hold spaces. Anything after
// the closing quote makes the parse fail.
std::string JsonString(const std::string& file, int line, const std::string& key, const std::string& rest) {
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(rest);
    } catch (const std::exception&) {
        Fail(file, line, key + " must be one JSON string (the file's text)");
    }
    if (!value.is_string()) Fail(file, line, key + " must be one JSON string (the file's text)");
    return value.get<std::string>();
}

std::string Hex64(uint64_t v) {
    char buf[17];
    // Zero padding matters: Parse accepts a content hash of exactly 16 digits, so a small value
    // must not come out shorter. The buffer's 17th byte is the terminator.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

}  // namespace

std::string ReplayFile::ProgramId() { return DRIFT_BUILD_ID; }

std::string ReplayFile::ContentHash(const fs::path& contentDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(contentDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) throw std::runtime_error("cannot list the content folder " + contentDir.string() + ": " + ec.message());
    // A directory is listed in no particular order; without the sort, the same files could hash
    // differently from one machine to the next.
    std::sort(files.begin(), files.end());
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](const std::string& bytes) {
        // Reading the bytes as unsigned char keeps those above 127 from being sign-extended into
        // the upper bits. The multiplication wraps modulo 2^64 by design of unsigned arithmetic.
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
        h = (h ^ 0xff) * 1099511628211ULL;  // the end of a field, so "ab"+"c" differs from "a"+"bc"
    };
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read the content file " + f.string());
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Only the bare file name goes in, so the same content in another folder gives the same
        // hash, while renaming a file changes it.
        mix(f.filename().string());
        mix(bytes.str());
    }
    return Hex64(h);
}

void ReplayFile::CheckMatches(const std::string& programId, const std::string& contentHash,
                              const std::string& fileName) const {
    if (program != programId)
        throw ReplayFileError(fileName + ": recorded by drift " + program + ", this is drift " + programId +
                              "; replay it with the build that recorded it");
    if (content != contentHash)
        throw ReplayFileError(fileName + ": recorded on content " + content + ", this content (" + contentHash +
                              ") differs; replay it with the data/*.json it was recorded with (--content-dir)");
}

ReplayFile ReplayFile::Read(const fs::path& file, bool allowCut) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayFileError("cannot read the replay " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), allowCut);
}

ReplayFile ReplayFile::Parse(const std::string& text, const std::string& file, bool allowCut) {
    std::vector<std::string> lines;
    size_t at = 0;
    bool partialLine = false;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos && allowCut) {
            partialLine = true;  // the unfinished line is left out
            break;
        }
        if (nl == std::string::npos)
            Fail(file, int(lines.size()) + 1, "cut short (the last line has no end of line)");
        std::string line = text.substr(at, nl - at);
        // Lets a file whose line ends were turned into CR LF still parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = nl + 1;
    }
    // Guards lines[0] below. Under allowCut, a text without a single line end also lands here,
    // since its only line was left out.
    if (lines.empty()) throw ReplayFileError(file + ": empty, not a drift replay");

    const std::vector<std::string> first = Words(lines[0]);
    int version = 0;
    if (first.size() != 2 || first[0] != kMagic) Fail(file, 1, "not a drift replay (expected \"drift-replay 1\")");
    if (!ParseNumber(first[1], version) || version < 1) Fail(file, 1, "the version \"" + first[1] + "\" is no number");
    if (version != kVersion)
        Fail(file, 1, "replay version " + std::to_string(version) + "; this drift reads version " +
                          std::to_string(kVersion));

    ReplayFile r;
    std::map<std::string, int> seen;
    size_t i = 1;
    for (;; ++i) {
        // A header that stops early is refused even under allowCut, because a replay cannot start
        // without its seed and clocks. Here i equals the number of lines, so the error names the
        // last line present.
        if (i >= lines.size())
            Fail(file, int(i), "the file ends before \"begin\": cut short");
        const std::string& line = lines[i];
        const int n = int(i) + 1;
        if (line == "begin") break;
        // The key runs to the first space, or over the whole line if there is none. An empty line
        // thus has an empty key and is refused as unknown.
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        // emplace leaves the first entry in place on a repeat, so its line number is still there
        // for the message.
        if (auto [it, fresh] = seen.emplace(key, n); !fresh)
            Fail(file, n, "\"" + key + "\" given twice (first on line " + std::to_string(it->second) + ")");
        const std::vector<std::string> words = Words(rest);
        if (key == "program") {
            if (words.size() != 1) Fail(file, n, "program takes one word, the build's id");
            r.program = words[0];
        } else if (key == "content") {
            if (words.size() != 1 || words[0].size() != 16 ||
                words[0].find_first_not_of("0123456789abcdef") != std::string::npos)
                Fail(file, n, "content takes one hash of 16 hex digits");
            r.content = words[0];
        } else if (key == "kind") {
            if (words.size() != 1 || (words[0] != "window" && words[0] != "console"))
                Fail(file, n, "kind is \"window\" or \"console\"");
            r.kind = words[0];
        } else if (key == "seed") {
            if (words.size() != 1 || !ParseNumber(words[0], r.seed)) Fail(file, n, "seed takes one whole number");
        } else if (key == "clock") {
            if (words.size() != 2 || !ParseNumber(words[0], r.utcMicros) || !ParseNumber(words[1], r.localMicros))
                Fail(file, n, "clock takes two whole numbers (UTC and local microseconds)");
        } else if (key == "save") {
            r.saveText = JsonString(file, n, key, rest);
        } else if (key == "prefs") {
            r.prefsText = JsonString(file, n, key, rest);
        } else {
            Fail(file, n, "unknown header line \"" + key + "\"");
        }
    }
    // Header lines may come in any order, so completeness is checked only after "begin". save and
    // prefs are not listed because their absence has a meaning of its own.
    for (const char* needed : {"program", "content", "kind", "seed", "clock"})
        if (!seen.count(needed)) Fail(file, int(i) + 1, std::string("the header has no \"") + needed + "\" line");

    // Steps over "begin" first, then takes lines until one starts with "state "; no body line may
    // therefore start with that word and a space.
    for (++i; i < lines.size() && lines[i].rfind("state ", 0) != 0; ++i) {
        if (lines[i].empty()) Fail(file, int(i) + 1, "an empty line in the body");
        r.body.push_back({int(i) + 1, lines[i]});
    }
    // Reached when the lines ran out before any state line. The body read so far is kept, state
    // stays null, and a filled cutShort tells the caller not to compare.
    if (i >= lines.size() && allowCut) {
        r.cutShort = partialLine ? "its last line is unfinished" : "it has no state and end lines";
        return r;
    }
    if (i >= lines.size())
        Fail(file, int(i), "the file ends without its state and end lines: cut short (the recording did not finish)");
    try {
        // The 6 skips "state " with its space.
        r.state = nlohmann::json::parse(lines[i].substr(6));
    } catch (const std::exception&) {
        Fail(file, int(i) + 1, "the state is no JSON");
    }
    if (!r.state.is_object()) Fail(file, int(i) + 1, "the state is no JSON object");
    ++i;
    if (i >= lines.size()) Fail(file, int(i), "the file ends without its end line: cut short");
    const std::vector<std::string> end = Words(lines[i]);
    size_t count = 0;
    if (end.size() != 2 || end[0] != "end" || !ParseNumber(end[1], count))
        Fail(file, int(i) + 1, "expected \"end N\" after the state");
    // With 12 body lines the last line must be "end 12"; any other number means that lines were
    // lost or added.
    if (count != r.body.size())
        Fail(file, int(i) + 1, "the end line counts " + std::to_string(count) + " body lines, the file holds " +
                                   std::to_string(r.body.size()));
    if (i + 1 != lines.size()) Fail(file, int(i) + 2, "text after the end line");
    return r;
}

// The header is flushed at once, so a game that ends badly right after starting still leaves one
// that can be read. Only the header fields of h are written; its body, state and cutShort are
// ignored. The file is opened in binary mode to keep each line end a single '\n'.
ReplayWriter::ReplayWriter(const fs::path& file, const ReplayFile& h) : file_(file), out_(file, std::ios::binary | std::ios::trunc) {
    if (!out_) throw std::runtime_error("cannot write the recording " + file.string());
    out_ << kMagic << ' ' << ReplayFile::kVersion << '\n'
         << "program " << h.program << '\n'
         << "content " << h.content << '\n'
         << "kind " << h.kind << '\n'
         << "seed " << h.seed << '\n'
         << "clock " << h.utcMicros << ' ' << h.localMicros << '\n';
    // dump escapes line breaks, so a save of many lines stays on one. It throws if the text is not
    // valid UTF-8.
    if (h.saveText) out_ << "save " << nlohmann::json(*h.saveText).dump() << '\n';
    if (h.prefsText) out_ << "prefs " << nlohmann::json(*h.prefsText).dump() << '\n';
    out_ << "begin\n" << std::flush;
    if (!out_) throw std::runtime_error("cannot write the recording " + file.string());
}

// The text must be one non-empty line that does not start with "state ", or Parse will refuse or
// misread the file. A failed write is not reported here: the stream keeps its error state until
// Finish tests it.
void ReplayWriter::Line(const std::string& text) {
    if (finished_) return;
    out_ << text << '\n';
    ++lines_;
}

void ReplayWriter::Finish(const nlohmann::json& state) {
    if (finished_) return;
    // Set before writing, so after a failure a second Finish does nothing and does not append
    // another ending.
    finished_ = true;
    out_ << "state " << state.dump() << '\n' << "end " << lines_ << '\n' << std::flush;
    if (!out_) throw std::runtime_error("the recording " + file_.string() + " could not be written to its end");
}

}  // namespace drift
