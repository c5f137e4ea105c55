-- Outlines and places that the forest's drawings share.

-- One drooping tier of a spruce, from its tip at (x, top) to a ragged hem at y.
function tier(x, top, half, y, seed)
  local tufts, sag = 3 + floor(half / 16), (y - top) * 0.2
  local path = svg("M%s %sQ%s %s %s %s", x, top, x + half * 0.3, y - sag * 1.8, x + half, y - sag * 0.5)
  for i = 1, tufts do
    local share = i / tufts
    path = path .. svg("Q%s %s %s %s", x + half - (share - 0.5 / tufts) * 2 * half, y + sag * (0.3 + noise(i, seed) + sin(share * 180) * 0.4),
      x + half - share * 2 * half, y - sag * (0.5 - sin(share * 180) * 0.4 * noise(seed, i)))
  end
  return path .. svg("Q%s %s %s %sz", x - half * 0.3, y - sag * 1.8, x, top)
end

-- A doorway whose top corners have that radius.
function roundTop(x, y, w, h, r)
  return svg("M%s %sV%sa%s %s 0 0 1 %s %sH%sa%s %s 0 0 1 %s %sV%sz", x, y + h, y + r, r, r, r, -r, x + w - r, r, r, r, r, y + h)
end

-- The sawn end of a log.
function logEnd(x, y, r)
  return disc(x, y, r, "#4a2c1c") .. disc(x, y, r * 0.86, radial("#f0cf94", "#c8975a")) ..
    disc(x, y, r * 0.58, "none", edge("#9a6a38", r * 0.05, 0.6)) .. disc(x, y, r * 0.28, "none", edge("#9a6a38", r * 0.05, 0.6))
end

-- The mill wheel's places lie in this order round place 3, its hub.
millRing = { 1, 5, 2, 8, 7, 4, 6 }
millAnimals = { "noto/owl", "noto/deer", false, "noto/hedgehog", "noto/fox", "noto/rabbit", "noto/chipmunk", "noto/bird" }

function millPlace(place, radius)
  for turn, each in ipairs(millRing) do
    if each == place then return { (radius or 114) * sin((turn - 1) * 360 / 7), -(radius or 114) * cos((turn - 1) * 360 / 7) } end
  end
  return { 0, 0 }
end

function millFaces()
  local list = {}
  for n = 1, 8 do list[n] = millAnimals[n] and { art = "mill-tile", n = n } or "tile-gap" end
  return list
end

-- The wreath that runs over the wheel and through its tiles, round (x, y).
function millWreath(x, y)
  return disc(x, y, 143, "none", edge("pine", 17)) .. disc(x, y, 143, "none", edge("green", 11) .. ' stroke-dasharray="1 12"') ..
    disc(x, y, 143, "none", edge("#ff5040", 6) .. ' stroke-dasharray="0.1 21.3"')
end

-- The places of the portrait's sixteen squares, row by row.
function squarePlaces(pitch)
  local places = {}
  for i = 0, 15 do places[i + 1] = { (i % 4 - 1.5) * pitch, (i // 4 - 1.5) * pitch } end
  return places
end
