/*
 * Keeps the operations that the console can call by name. Register refuses malformed entries with
 * std::logic_error, while Call reports a user's mistakes as ConsoleError. Call checks the name,
 * then the argument count, then the kind of each argument, and only then runs the function.
 */
#include "console/OperationRegistry.h"

namespace drift {

namespace {

// Exactly one dot with text on both sides: "Fleet.Launch" passes, while "Fleet", ".Launch",
// "Fleet." and "A.B.C" do not. Blanks, tabs and quotes are refused as well.
bool WellFormedName(std::string_view name) {
    size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    if (name.find('.', dot + 1) != std::string_view::npos) return false;
    for (char c : name)
        if (c == ' ' || c == '\t' || c == '"') return false;
    return true;
}

std::string ParamList(const std::vector<ConsoleParam>& params) {
    std::string s;
    for (auto& p : params) s += (s.empty() ? "" : " ") + p.Describe();
    return s;
}

}  // namespace

std::string OperationRegistry::Operation::Signature() const {
    std::string params = ParamList(this->params);
    return name + (params.empty() ? "" : " " + params) + " -> " + result;
}

void OperationRegistry::Register(std::string name, std::vector<ConsoleParam> params, Fn fn,
                                 std::string result) {
    if (!WellFormedName(name))
        throw std::logic_error("operation name \"" + name + "\" must read Class.Operation");
    if (Has(name)) throw std::logic_error("operation " + name + " is registered twice");
    bool seenOptional = false;
    // Arguments are matched by position, so a required parameter after an optional one could not
    // be told from it when one is left out.
    for (auto& p : params) {
        if (seenOptional && !p.optional)
            throw std::logic_error("operation " + name + ": parameter " + p.name +
                                   " follows an optional one");
        seenOptional = seenOptional || p.optional;
    }
    // The name is copied here because the next line still needs it as the key.
    Operation op{name, std::move(params), std::move(result), std::move(fn)};
    ops_.emplace(std::move(name), std::move(op));
}

const OperationRegistry::Operation* OperationRegistry::Find(std::string_view name) const {
    auto it = ops_.find(name);
    return it == ops_.end() ? nullptr : &it->second;
}

std::vector<const OperationRegistry::Operation*> OperationRegistry::List() const {
    std::vector<const Operation*> out;
    for (auto& [name, op] : ops_) out.push_back(&op);
    return out;
}

nlohmann::json OperationRegistry::Call(std::string_view name, const ConsoleArgs& args) const {
    const Operation* op = Find(name);
    if (!op) {
        // The dot is part of the compared prefix, so "Ship.X" does not list operations of
        // "Shipyard". A name without a dot is taken as a class, and its operations are listed.
        std::string message = "call: unknown operation \"" + std::string(name) + "\"";
        // Same class, misspelt operation: say what the class has.
        std::string cls(name.substr(0, name.find('.')));
        std::string known;
        for (auto& [n, o] : ops_)
            if (n.compare(0, cls.size() + 1, cls + ".") == 0)
                known += (known.empty() ? "" : ", ") + n.substr(cls.size() + 1);
        if (!known.empty()) message += " (" + cls + " has " + known + ")";
        throw ConsoleError(message);
    }
    // Two required parameters and one optional accept two or three arguments. The loop below runs
    // over the arguments given, so an omitted one is not checked.
    size_t required = 0;
    for (auto& p : op->params) required += !p.optional;
    args.ExpectCount(required, op->params.size(), ParamList(op->params));
    for (size_t i = 0; i < args.size(); ++i) args.Check(i, op->params[i].kind, op->params[i].name);
    return op->fn(args);
}

}  // namespace drift
