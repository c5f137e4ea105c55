#pragma once

#include "tools/cook/common.h"

struct lua_State;

namespace cook {

/// The Lua state that draws the kit's templates and works out the staging's formulas.
/// Lua's errors come out as std::runtime_error.
class Script {
public:
    /// A set of variables; it also sees those of the scopes around it.
    using Scope = int;
    static constexpr Scope kGlobals = 1;

    Script();

    void run(const fs::path& file);
    void setGlobal(const std::string& name, const json& value);
    /// Calls a function of the table `cook` (see cook.lua).
    json call(const char* function, const std::vector<json>& arguments);

    Scope nested(Scope outer, const json& variables) { return call("nest", {outer, variables}); }
    json evaluate(const std::string& formula, Scope scope) { return call("evaluate", {formula, scope}); }

private:
    void protectedCall(int arguments, int results);

    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace cook
