-- Faces that the yard's locks share.

-- The sled door's pieces: each starts as the empty hollow of its own piece, then shows the piece set in
-- it, then the piece turned on by a quarter for each further face.
function sledPieces()
  local all = {}
  local hollows = { side8 = { "star", "#c0392b" }, side12 = { "heart", "#2c8a4a" }, side16 = { "moon", "#2f5fb0" },
    side18 = { "bell", "#b07a1a" } }
  for _, side in ipairs({ "side8", "side12", "side16", "side18" }) do
    local sign = hollows[side]
    local faces = { { art = "sled-piece", kind = sign[1], color = sign[2], empty = true } }
    for turn = 0, 270, 90 do
      faces[#faces + 1] = { art = "sled-piece", kind = sign[1], color = sign[2], turning = true, rotate = turn }
    end
    all[#all + 1] = faces
  end
  return all
end

-- The joins between the places of a board, as one path: `joins` lists pairs of place numbers.
function joinLines(places, joins)
  local path = ""
  for _, join in ipairs(joins) do
    local a, b = places[join[1]], places[join[2]]
    path = path .. svg("M%s %sL%s %s", a[1], a[2], b[1], b[2])
  end
  return '<path d="' .. path .. '" fill="none" ' .. edge("#e8c488", 12) .. '/>'
end

-- A join that works one way only: a red arrow from place `from` to place `to`, its head between them.
function oneWay(from, to)
  local dx, dy = to[1] - from[1], to[2] - from[2]
  local length = math.sqrt(dx * dx + dy * dy)
  local ux, uy = dx / length, dy / length
  local tipX, tipY = from[1] + dx / 2 + ux * 14, from[2] + dy / 2 + uy * 14
  return svg('<path d="M%s %sL%s %s" fill="none" %s/>', from[1], from[2], to[1], to[2], edge("#c0392b", 9)) ..
    svg('<polygon points="%s,%s %s,%s %s,%s" fill="#c0392b" %s/>', tipX, tipY, tipX - ux * 26 - uy * 17,
      tipY - uy * 26 + ux * 17, tipX - ux * 26 + uy * 17, tipY - uy * 26 - ux * 17, edge("#fbf0d4", 2.5))
end
