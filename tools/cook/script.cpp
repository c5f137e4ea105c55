/*
 * Runs Lua scripts and carries values between JSON and Lua. All calls share one Lua state, so
 * globals and functions set by one script are there for the next. Arguments are pushed, the
 * function runs in protected mode, and its result is read back from the top of the stack; Lua
 * errors in it become C++ exceptions.
 */
#include "tools/cook/script.h"

#include <lua.hpp>

namespace cook {
namespace {

void push(lua_State* lua, const json& value) {
    // Asked for at each level, because nested values keep their outer tables on the stack.
    luaL_checkstack(lua, 4, nullptr);
    if (value.is_boolean()) return lua_pushboolean(lua, value.get<bool>());
    if (value.is_number_integer()) return lua_pushinteger(lua, value.get<lua_Integer>());
    if (value.is_number()) return lua_pushnumber(lua, value.get<double>());
    if (value.is_null()) return lua_pushnil(lua);
    if (value.is_string()) {
        lua_pushstring(lua, value.get_ref<const std::string&>().c_str());
        return;
    }
    lua_newtable(lua);
    lua_Integer index = 0;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        push(lua, *entry);
        // Both calls pop the value and leave the table on top. A null stores nil, so its key is
        // simply absent in Lua.
        value.is_array() ? lua_seti(lua, -2, ++index) : lua_setfield(lua, -2, entry.key().c_str());
    }
}

json top(lua_State* lua);

// A table is a list if its keys are 1 to n, and a map otherwise.
json topTable(lua_State* lua) {
    luaL_checkstack(lua, 4, nullptr);
    json map = json::object();
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        // Makes a text copy of the key. Converting a numeric key in place would confuse lua_next,
        // so only the copy is popped.
        const std::string key = luaL_tolstring(lua, -2, nullptr);
        lua_pop(lua, 1);
        map[key] = top(lua);
    }
    json list = json::array();
    // Keys 1, 2 and 3 make a list, while 1 and 3 fail at "2" and stay a map. An empty table comes
    // back as an empty list.
    for (size_t i = 1; i <= map.size(); ++i) {
        if (!map.contains(std::to_string(i))) return map;
    }
    for (size_t i = 1; i <= map.size(); ++i) list.push_back(std::move(map[std::to_string(i)]));
    return list;
}

json top(lua_State* lua) {
    switch (lua_type(lua, -1)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, -1) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(lua, -1) ? json(lua_tointeger(lua, -1)) : json(lua_tonumber(lua, -1));
        case LUA_TSTRING:
            return lua_tostring(lua, -1);
        case LUA_TTABLE:
            return topTable(lua);
        default:
            // Nil, functions and other kinds without a JSON form become null.
            return nullptr;
    }
}

std::runtime_error popError(lua_State* lua) {
    std::runtime_error error(luaL_tolstring(lua, -1, nullptr));
    // The text is copied by now, so the stack can be emptied for the next call.
    lua_settop(lua, 0);
    return error;
}

}  // namespace

Script::Script() : lua_(luaL_newstate(), lua_close) {
    luaL_openlibs(lua_.get());
}

void Script::protectedCall(int arguments, int results) {
    if (lua_pcall(lua_.get(), arguments, results, 0) != LUA_OK) throw popError(lua_.get());
}

void Script::run(const fs::path& file) {
    if (luaL_loadfile(lua_.get(), file.c_str()) != LUA_OK) throw popError(lua_.get());
    protectedCall(0, 0);
}

void Script::setGlobal(const std::string& name, const json& value) {
    push(lua_.get(), value);
    lua_setglobal(lua_.get(), name.c_str());
}

json Script::call(const char* function, const std::vector<json>& arguments) {
    lua_State* lua = lua_.get();
    // The functions live in the global table "cook", so the script that defines it must have run.
    lua_getglobal(lua, "cook");
    lua_getfield(lua, -1, function);
    for (const json& argument : arguments) push(lua, argument);
    protectedCall(static_cast<int>(arguments.size()), 1);
    json result = top(lua);
    // The call consumed the function and its arguments, but the "cook" table is still there
    // beneath the result.
    lua_settop(lua, 0);
    return result;
}

}  // namespace cook
