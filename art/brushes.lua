-- What templates paint with: colours, gradients, textures and small shapes.

sin = function(degrees) return math.sin(math.rad(degrees)) end
cos = function(degrees) return math.cos(math.rad(degrees)) end
min, max, floor, ceil, abs = math.min, math.max, math.floor, math.ceil, math.abs

-- Wherever a colour is wanted, one of these names will do.
palette = {
  red = "#cf3a32", wine = "#8e2130", orange = "#ee8a2b", yellow = "#f6cf3f", green = "#3d9b52",
  pine = "#1f6146", teal = "#2a7f7c", blue = "#3a78cf", navy = "#1b2a5c", purple = "#8655b8",
  pink = "#ee8fb0", white = "#ffffff", cream = "#fbf0d4", paper = "#f3e2b8", ink = "#3b2416",
  black = "#14100e", gold = "#e3ac36", brass = "#c08d35", silver = "#c3ccd6", iron = "#4d535e",
  copper = "#c2703f", oak = "#a86c38", walnut = "#6d4122", birch = "#d9b57c", brick = "#b4553a",
  stone = "#8f8d92", snow = "#eef5ff", ice = "#a9dcf5", flame = "#ffc25a",
}

function hex(color)
  color = palette[color] or color
  if type(color) == "string" and color:match("^#%x%x%x$") then color = color:gsub("%x", "%0%0") end
  if type(color) ~= "string" or not color:match("^#%x%x%x%x%x%x$") then error(tostring(color) .. " is no colour", 0) end
  return color
end

function mix(a, b, share)
  local from, to, result = hex(a), hex(b), "#"
  for at = 2, 6, 2 do
    local x, y = tonumber(from:sub(at, at + 1), 16), tonumber(to:sub(at, at + 1), 16)
    result = result .. string.format("%02x", floor(x + (y - x) * share + 0.5))
  end
  return result
end

-- Lights are warm and shadows a little violet, as in a picture book.
function light(color, share) return mix(color, "#fff8e6", share or 0.25) end
function dark(color, share) return mix(color, "#1a0c14", share or 0.3) end

-- Each stop is a colour, or {offset, colour, opacity}.
local function stops(list)
  local out = ""
  for i, stop in ipairs(list) do
    if type(stop) == "string" then stop = { (i - 1) / (#list - 1), stop } end
    out = out .. string.format('<stop offset="%.3f" stop-color="%s" stop-opacity="%s"/>', stop[1], hex(stop[2]), stop[3] or 1)
  end
  return out
end

function down(...) return define('<linearGradient id="ID" x2="0" y2="1">' .. stops { ... } .. "</linearGradient>") end
function across(...) return define('<linearGradient id="ID">' .. stops { ... } .. "</linearGradient>") end
function slant(...) return define('<linearGradient id="ID" x2="1" y2="1">' .. stops { ... } .. "</linearGradient>") end
function radial(...) return define('<radialGradient id="ID">' .. stops { ... } .. "</radialGradient>") end

-- A colour as it looks on a flat face, a cylinder, a ball, polished metal, and as a light.
function lit(color) return down(light(color, 0.16), color, dark(color, 0.22)) end
function barrel(color) return across(dark(color, 0.25), { 0.3, light(color, 0.25) }, { 0.6, color }, dark(color, 0.42)) end
function ball(color)
  return define('<radialGradient id="ID" cx=".36" cy=".3" r=".8">' ..
    stops { light(color, 0.5), { 0.4, color }, dark(color, 0.5) } .. "</radialGradient>")
end
function metal(color) return down(light(color, 0.6), { 0.35, color }, { 0.8, dark(color, 0.22) }, dark(color, 0.36)) end
function halo(color, strength)
  strength = strength or 0.6
  return radial({ 0, color, strength }, { 0.35, color, strength * 0.5 }, { 0.7, color, strength * 0.13 }, { 1, color, 0 })
end
-- From a colour at that opacity to nothing, downwards.
function fade(color, opacity) return down({ 0, color, opacity }, { 1, color, 0 }) end

function filter(primitives)
  return define('<filter id="ID" x="-40%" y="-40%" width="180%" height="180%" color-interpolation-filters="sRGB">' ..
    primitives .. "</filter>")
end
function blur(radius) return filter('<feGaussianBlur stdDeviation="' .. radius .. '"/>') end
function inside(shape) return define('<clipPath id="ID">' .. shape .. "</clipPath>") end
function tile(w, h, svg, turn)
  return define(string.format('<pattern id="ID" width="%s" height="%s" patternUnits="userSpaceOnUse" ' ..
    'patternTransform="rotate(%s)">%s</pattern>', w, h, turn or 0, svg))
end

-- A number from 0 to 1 that depends only on its arguments, so a drawing comes out the same each time.
function noise(a, b)
  local value = math.sin(a * 12.9898 + (b or 0) * 78.233 + 1.7) * 43758.5453
  return value - floor(value)
end

-- string.format for SVG: every %s takes a number or a text.
function svg(format, ...)
  local values = table.pack(...)
  for i = 1, values.n do values[i] = svgText(values[i]) end
  return format:format(table.unpack(values))
end

-- Wood grain to lay over a fill. Lines, because turbulence is slow to draw.
function grain(upright)
  local lines = ""
  for i = 1, 17 do
    local y, sway = i * 3.7 + noise(i) * 2.5 - 2, noise(i, 2) * 7 - 3.5
    lines = lines .. svg('<path d="M0 %sq45 %s 90 0t90 0" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>', y, sway,
      i % 3 == 0 and "#ffe2b0" or "#2a1208", 0.5 + noise(i, 3) * 1.1, 0.04 + noise(i, 4) * 0.09)
  end
  return tile(180, 66, lines, upright and 90 or 0)
end

-- Fine flecks to lay over plaster, stone, paper and cloth.
function speckle()
  local dots = ""
  for i = 1, 90 do
    dots = dots .. svg('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>', 2 + noise(i, 5) * 86, 2 + noise(i, 6) * 86,
      0.4 + noise(i, 7) * 1.1, i % 2 == 0 and "#fff" or "#000", 0.03 + noise(i, 8) * 0.06)
  end
  return tile(90, 90, dots)
end

function rect(x, y, w, h, fill, radius, more)
  return svg('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s/>', x, y, w, h, radius or 0, palette[fill] or fill, more or "")
end
function disc(x, y, r, fill, more) return svg('<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>', x, y, r, palette[fill] or fill, more or "") end
function oval(x, y, rx, ry, fill, more)
  return svg('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>', x, y, rx, ry, palette[fill] or fill, more or "")
end
-- Attributes for the last argument of rect, disc and oval, or for any element.
function edge(color, width, opacity)
  return svg('stroke="%s" stroke-width="%s" stroke-opacity="%s" stroke-linecap="round" stroke-linejoin="round"', hex(color), width, opacity or 1)
end
function faint(opacity) return svg('opacity="%s"', opacity) end

-- A board with grain and a lit upper edge.
function plank(x, y, w, h, color, radius)
  radius = radius or 2
  return rect(x, y, w, h, lit(color), radius, edge(dark(color, 0.5), 0.8, 0.6)) .. rect(x, y, w, h, grain(h > w), radius) ..
    rect(x + 1, y + 0.6, w - 2, min(2, h / 4), light(color, 0.5), 1, faint(0.55))
end

-- A panel sunk into wood or paint.
function sunken(x, y, w, h, color, radius)
  radius = radius or 3
  return rect(x, y + 1.5, w, h, light(color, 0.35), radius, faint(0.6)) ..
    rect(x, y, w, h, down(dark(color, 0.4), { 0.12, dark(color, 0.18) }, dark(color, 0.14)), radius) .. rect(x, y, w, h, grain(h > w), radius)
end

-- The shade that something casts on what is behind it.
function shade(x, y, w, h, radius)
  return rect(x + 1, y + 4, w, h, "#140608", radius or 4, svg('opacity=".42" filter="%s"', blur(min(5, min(w, h) / 7))))
end

-- The outline of a pointed arch that fills a box, as path data. It is open at the bottom.
function pointedArch(x, y, w, h)
  local rise = min(h, w * 0.62)
  return svg("M%s %sV%sc0 %s %s %s %s %sc%s %s %s %s %s %sV%s", x, y + h, y + rise, -rise * 0.55, w * 0.25, -rise * 0.84, w / 2, -rise,
    w * 0.25, rise * 0.16, w / 2, rise * 0.45, w / 2, rise, y + h)
end

-- The points of a star or, with inner = outer, of a polygon.
function starPoints(x, y, outer, inner, tips)
  local points = {}
  tips = tips or 5
  for i = 0, 2 * tips - 1 do
    local r = i % 2 == 0 and outer or inner
    points[#points + 1] = svg("%s,%s", x + r * sin(i * 180 / tips), y - r * cos(i * 180 / tips))
  end
  return table.concat(points, " ")
end

-- Another picture inside a template, centred on x, y. `name` may also be a face such as {art = "digit", n = 3}.
function put(name, x, y, size, given)
  local all = {}
  for key, value in pairs(type(name) == "table" and name or {}) do all[key] = value end
  for key, value in pairs(given or {}) do all[key] = value end
  local art, turn = all.art or name, all.rotate or 0
  all.size, all.art, all.rotate, all._where = size, nil, nil, nil
  return svg('<g transform="translate(%s %s) rotate(%s)">%s</g>', x, y, turn, (picture(art, all)))
end
