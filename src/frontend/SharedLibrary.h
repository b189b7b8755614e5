#pragma once
// A shared library opened at first use (dlopen) rather than linked: the window program does not map
// libcurl's or libnotify's dependency trees (TLS, GLib, D-Bus) until a feature needs them. Opened
// libraries stay loaded for the process's life (GLib and libcurl do not support being unloaded).
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace drift {

class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    // Why the library or a symbol could not be had (the loader's own text); empty when all was found.
    const std::string& Problem() const { return problem_; }

    // The named function of the library or of the libraries it depends on; nullptr (and Problem
    // says which) when missing.
    template <class F>
    F* Find(const char* symbol) {
        return reinterpret_cast<F*>(Symbol(symbol));
    }
    // Fills fn with symbol; false (Problem names it) when missing.
    template <class F>
    bool Bind(F*& fn, const char* symbol) {
        fn = Find<F>(symbol);
        return fn != nullptr;
    }

private:
    void* Symbol(const char* symbol);
    void* handle_ = nullptr;
    std::string problem_;
};

// One Api (a struct built from a library name that binds its functions) per name for the process's
// life, made at the first call from any thread.
template <class Api>
const Api& LoadedOnce(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Api>> loaded;
    std::lock_guard lock(mutex);
    auto& api = loaded[name];
    if (!api) api = std::make_unique<Api>(name);
    return *api;
}

}  // namespace drift
