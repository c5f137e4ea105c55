-- The cook's side of the Lua state: formulas, their scopes, and SVG templates.
--
-- In a template a line that starts with % is Lua, and {...} anywhere else is a value. The line
-- "% props {...}" gives its size and its parameters with their defaults.
cook = {}

setmetatable(_G, { __index = function(_, name) error("nothing is called '" .. tostring(name) .. "'", 2) end })

local scopes, formulas = { _G }, {}

function cook.nest(outer, variables)
  scopes[#scopes + 1] = setmetatable(variables, { __index = scopes[outer] })
  return #scopes
end

function cook.evaluate(formula, scope)
  formulas[formula] = formulas[formula] or assert(load("local _ENV = ... return " .. formula, "=" .. formula))
  local value = formulas[formula](scopes[scope])
  if value == nil then error(formula .. " has no value", 0) end
  return value
end

-- A value as it stands in SVG.
function svgText(value)
  if math.type(value) == "float" then return (string.format("%.3f", value):gsub("%.?0+$", "")) end
  if value == nil then error("a value is missing", 3) end
  return value and tostring(value) or ""
end

local function read(path)
  local file <close> = io.open(path)
  return file and file:read("a")
end

local function compile(source, name)
  local props, code = { size = { 100, 100 } }, {}
  for line in (source .. "\n"):gmatch("(.-)\n") do
    local declared, statement = line:match("^%% props (.*)"), line:match("^%s*%%(.*)")
    if declared then props = assert(load("return " .. declared, "=" .. name))() end
    if declared or line:match("^%s*<!%-%-.*%-%->$") then
      code[#code + 1] = ""
    elseif statement then
      code[#code + 1] = statement
    else
      local pieces, from = {}, 1
      for at, value, after in line:gmatch("()(%b{})()") do
        pieces[#pieces + 1] = string.format("%q, (%s)", line:sub(from, at - 1), value:sub(2, -2))
        from = after
      end
      pieces[#pieces + 1] = string.format("%q", line:sub(from) .. " ")
      code[#code + 1] = "_put(" .. table.concat(pieces, ", ") .. ");"
    end
  end
  return { props = props, body = assert(load("local _ENV, _put = ... " .. table.concat(code, "\n"), "=" .. name)) }
end

local function render(template, variables)
  local out = {}
  template.body(variables, function(...)
    for i = 1, select("#", ...) do out[#out + 1] = svgText((select(i, ...))) end
  end)
  return table.concat(out)
end

-- Definitions (gradients, filters, clips) are named after their text, so equal ones share an id and the
-- same drawing always gives the same document.
local ids, pending = {}, {}

-- Registers an element whose id is written as ID, and returns url(#...) for it.
function define(element)
  if not ids[element] then
    local hash = 0xcbf29ce484222325
    for i = 1, #element do hash = (hash ~ element:byte(i)) * 0x100000001b3 end
    ids[element] = string.format("d%x", hash)
  end
  local id = ids[element]
  if not pending[id] then
    pending[id] = true
    pending[#pending + 1] = element:gsub("ID", id, 1)
  end
  return "url(#" .. id .. ")"
end

local function withDefinitions(svg)
  local definitions = table.concat(pending)
  pending = {}
  return (definitions == "" and "" or "<defs>" .. definitions .. "</defs>") .. svg
end

local templates = {}

local function template(name)
  if templates[name] then return templates[name] end
  local emoji = name:match("^noto/([%w-]+)$")
  local path = emoji and notoFolder .. "/" .. emoji .. ".svg" or templateFiles[name]
  local source = path and read(path) or error("there is no picture called '" .. name .. "'", 0)
  if emoji then
    source = source:gsub('id="', 'id="' .. emoji):gsub('href="#', 'href="#' .. emoji):gsub("url%(#", "url(#" .. emoji)
    templates[name] = { props = { size = { 128, 128 }, base = 0.96 }, body = function(_, put) put(source) end }
  else
    templates[name] = compile(source, path)
  end
  return templates[name]
end

-- A picture centred on the origin, its width and height, and how far below the centre it stands.
-- A size of one number is its longer side; two numbers stretch it, or redraw it if it says `stretch`.
function picture(name, given)
  local found = template(name)
  local props, variables = found.props, {}
  for key, default in pairs(props) do variables[key] = default end
  for key, value in pairs(given) do
    local default = props[key]
    if default == nil then error("'" .. name .. "' has no parameter '" .. key .. "'", 0) end
    variables[key] = type(default) == "string" and default:match("^#") and value and hex(value) or value
  end
  local size, w, h = variables.size, props.size[1], props.size[2]
  if type(size) == "number" then size = { size * w / math.max(w, h), size * h / math.max(w, h) }
  elseif props.stretch then w, h = size[1], size[2] end
  variables.w, variables.h = w, h
  local svg = string.format('<g transform="scale(%s %s) translate(%s %s)">%s</g>', svgText(size[1] / w),
    svgText(size[2] / h), svgText(-w / 2), svgText(-h / 2), render(found, setmetatable(variables, { __index = _G })))
  return svg, size[1], size[2], size[2] * ((props.base or 1) - 0.5)
end

function cook.draw(name, given)
  local svg, w, h, base = picture(name, given)
  return { svg = withDefinitions(svg), w = w, h = h, base = base }
end

function cook.inline(source, scope, where)
  return withDefinitions(render(compile(source, where), scopes[scope]))
end

function cook.finish(svg, name, setting, size)
  return withDefinitions(finishes[name](svg, setting, size[1], size[2]))
end

function cook.motion(given, frames, size)
  if type(given) == "string" then given = { kind = given } end
  local motion = motions[given.kind] or error("there is no motion called '" .. tostring(given.kind) .. "'", 0)
  return motion(given, given.from or 1, given.to or frames, size[1], size[2])
end

function cook.color(name)
  return tonumber(hex(name):sub(2), 16)
end
