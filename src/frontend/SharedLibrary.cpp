/*
 * Opens a library with dlopen and looks up its symbols, keeping the text of the first failure in
 * problem_.
 */
#include "frontend/SharedLibrary.h"

#include <dlfcn.h>

namespace drift {

SharedLibrary::SharedLibrary(const std::string& name) {
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* error = dlerror();
    problem_ = error ? error : name + ": cannot be opened";
}

void* SharedLibrary::Symbol(const char* symbol) {
    if (!handle_) return nullptr;
    // Clears any older loader error, so the text read after dlsym belongs to this lookup.
    dlerror();
    void* found = dlsym(handle_, symbol);
    if (!found && problem_.empty()) {
        const char* error = dlerror();
        problem_ = error ? error : std::string(symbol) + ": not found";
    }
    return found;
}

}  // namespace drift
