-- What staging can do to any still drawing. Each takes the drawing, the field's value and the size.
finishes = {}

local function through(drawing, primitives) return '<g filter="' .. filter(primitives) .. '">' .. drawing .. "</g>" end
local function flood(color, opacity, shape, result)
  return svg('<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="%s" operator="in" result="%s"/>', hex(color), opacity, shape, result)
end
local function merge(...)
  local nodes = ""
  for _, name in ipairs { ... } do nodes = nodes .. '<feMergeNode in="' .. name .. '"/>' end
  return "<feMerge>" .. nodes .. "</feMerge>"
end

-- Turns every colour round the colour wheel by so many degrees.
function finishes.hue(drawing, degrees) return through(drawing, svg('<feColorMatrix type="hueRotate" values="%s"/>', degrees)) end

-- A colour for a silhouette, or {colour, share} for a wash.
function finishes.tint(drawing, tint)
  if type(tint) ~= "table" then return through(drawing, flood(tint, 1, "SourceAlpha", "wash")) end
  return through(drawing, svg('<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="SourceGraphic" operator="atop"/>', hex(tint[1]), tint[2]))
end

function finishes.soften(drawing, radius) return through(drawing, svg('<feGaussianBlur stdDeviation="%s"/>', radius)) end

-- The recess that the drawing would fill: sunk into the surface in its outline, a little inside it so that
-- the thing covers it whole once placed. Its floor is dark, shaded under its upper rim and lit along its
-- lower one; the drawing's own light and dark show only as a faint relief, never in its colours.
-- True, or the colour of its floor.
function finishes.socket(drawing, color, w, h)
  local inset, depth = max(1, min(w, h) / 70), max(3, min(w, h) / 12)
  return through(drawing,
    svg('<feMorphology in="SourceAlpha" operator="erode" radius="%s" result="hole"/>', inset) ..
    flood(color == true and "#2b170e" or color, 1, "hole", "floor") ..
    '<feColorMatrix in="SourceGraphic" type="luminanceToAlpha" result="light"/>' ..
    flood("#fff6e0", 0.14, "light", "relief") .. '<feComposite in="relief" in2="hole" operator="in" result="engraved"/>' ..
    svg('<feOffset in="hole" dy="%s"/><feGaussianBlur stdDeviation="%s" result="sunk"/>', depth, depth * 0.6) ..
    '<feComposite in="hole" in2="sunk" operator="out" result="under"/>' .. flood("#000000", 0.85, "under", "shade") ..
    '<feComposite in="sunk" in2="hole" operator="in" result="lower"/>' .. flood("#fff3d0", 0.1, "lower", "bounce") ..
    svg('<feOffset in="hole" dy="%s" result="raised"/>', -inset * 2) ..
    '<feComposite in="hole" in2="raised" operator="out" result="lip"/>' .. flood("#fff3d0", 0.45, "lip", "lit") ..
    merge("floor", "bounce", "engraved", "shade", "lit"))
end

-- Where the drawing would stand, drawn as its edge alone: a line round its outline in the given colour (true
-- for a pale one) over a faint dark wash, so that whatever lies behind shows through and none of its own
-- colours remain.
function finishes.contour(drawing, color, w, h)
  local line = max(2, min(w, h) / 30)
  return through(drawing,
    svg('<feMorphology in="SourceAlpha" operator="erode" radius="%s" result="inner"/>', line) ..
    '<feComposite in="SourceAlpha" in2="inner" operator="out" result="rim"/>' ..
    flood(color == true and "#eef4ff" or color, 0.95, "rim", "line") ..
    flood("#1c2c48", 0.07, "inner", "wash") .. merge("wash", "line"))
end

-- The back of a door or lid, once it has swung past edge-on: its outline in one plain colour, a little in
-- shade, with a darker edge. A drawing that names no colour of its own has a plain wooden back.
-- The back of a door or lid: its own colour, a dark rim, and a bevelled panel set in from the outline, so
-- that it reads as the worked back of the thing and not as a cut-out of its shape.
function finishes.back(drawing, color, w, h)
  if color == true or not pcall(hex, color) then color = "#8a6040" end
  local plain = dark(color, 0.18)
  local short = min(w, h)
  local rim, inset = max(1.5, short / 30), max(5, short / 9)
  -- A blur of the outline, cut into bands of its depth: a groove that follows the outline at `inset`, its
  -- inner lip lit, and the panel inside it a little raised.
  local function band(from, to, result)
    local values = {}
    for i = 1, 20 do values[i] = (i > from and i <= to) and 1 or 0 end
    return svg('<feComponentTransfer in="deep" result="%s"><feFuncA type="discrete" tableValues="%s"/></feComponentTransfer>',
      result, table.concat(values, " "))
  end
  return through(drawing, flood(plain, 1, "SourceAlpha", "plain") ..
    svg('<feMorphology in="SourceAlpha" operator="erode" radius="%s" result="inner"/>', rim) ..
    '<feComposite in="SourceAlpha" in2="inner" operator="out" result="rim"/>' .. flood("#140608", 0.4, "rim", "edge") ..
    svg('<feGaussianBlur in="SourceAlpha" stdDeviation="%s" result="blurred"/>', inset) ..
    '<feComposite in="blurred" in2="SourceAlpha" operator="in" result="deep"/>' ..
    band(16, 17, "line") .. flood("#140608", 0.5, "line", "shade") ..
    band(17, 18, "lip") .. flood("white", 0.3, "lip", "lit") ..
    band(18, 20, "panel") .. flood("white", 0.1, "panel", "sheen") ..
    merge("plain", "edge", "sheen", "shade", "lit"))
end

function finishes.outline(drawing, color)
  return through(drawing, '<feMorphology in="SourceAlpha" operator="dilate" radius="1.5" result="wide"/>' ..
    flood(color == true and "ink" or color, 1, "wide", "line") .. merge("line", "SourceGraphic"))
end

function finishes.glow(drawing, color, w, h)
  return through(drawing, svg('<feGaussianBlur in="SourceAlpha" stdDeviation="%s" result="soft"/>', min(9, min(w, h) / 8)) ..
    flood(color == true and "flame" or color, 1, "soft", "aura") .. merge("aura", "SourceGraphic"))
end

-- A shadow on what is just behind. True, or how far it stands off.
function finishes.shadow(drawing, depth, w, h)
  depth = depth == true and min(4, min(w, h) / 16) or depth
  return through(drawing, svg('<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/><feOffset dx="%s" dy="%s" result="soft"/>',
    depth * 0.8, depth * 0.3, depth) .. flood("#140608", 0.48, "soft", "cast") .. merge("cast", "SourceGraphic"))
end

-- The contact shadow of something that stands.
function finishes.ground(drawing, base, w)
  return oval(0, base - 2, w * 0.62, min(16, w * 0.13), radial({ 0, "#140608", 0.5 }, { 0.55, "#140608", 0.3 }, { 1, "#140608", 0 })) .. drawing
end
